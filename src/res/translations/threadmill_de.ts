<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>The command could not be completed: %1.</source>
        <translation>Der Befehl konnte nicht ausgeführt werden: %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Threadmill</source>
        <translation>Über Threadmill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Oh, Yeah!</source>
        <translation>Oh ja!</translation>
    </message>
</context>
<context>
    <name>CEmbroideryDoc</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Calculating Statistics.</source>
        <translation>Statistik wird berechnet.</translation>
    </message>
    <message>
        <source>Running analysis</source>
        <translation>Analyse läuft</translation>
    </message>
    <message>
        <source>Wrote file %1</source>
        <translation>Datei %1 geschrieben</translation>
    </message>
    <message>
        <source>Error: analysis not written to %1: %2</source>
        <translation>Fehler: Analyse nicht in %1 geschrieben: %2</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Enlarging pattern.</source>
        <translation>Motiv wird vergrößert.</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reducing pattern.</source>
        <translation>Motiv wird verkleinert.</translation>
    </message>
    <message>
        <source>No stitches selected</source>
        <translation>Keine Stiche ausgewählt</translation>
    </message>
    <message>
        <source>1 stitch selected</source>
        <translation>1 Stich ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n stitches selected</source>
        <translation>
            <numerusform>%n Stich ausgewählt</numerusform>
            <numerusform>%n Stiche ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>The clipboard holds no design to paste</source>
        <translation>Die Zwischenablage enthält kein Motiv zum Einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Center Design</source>
        <translation>Motiv zentrieren</translation>
    </message>
    <message>
        <source>Change Thread</source>
        <translation>Faden ändern</translation>
    </message>
    <message>
        <source>Thread %1: %2</source>
        <translation>Faden %1: %2</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate 180 Degrees</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Rotate %1 Degrees</source>
        <translation>Um %1° drehen</translation>
    </message>
    <message>
        <source>Turned by %1 degrees</source>
        <translation>Um %1° gedreht</translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Resized to %1 x %2 mm</source>
        <translation>Größe auf %1 × %2 mm geändert</translation>
    </message>
    <message>
        <source>First Stitch to Origin</source>
        <translation>Ersten Stich in den Ursprung</translation>
    </message>
    <message>
        <source>Rotate to Fit</source>
        <translation>Drehen, bis es passt</translation>
    </message>
    <message>
        <source>Merge Same Colors</source>
        <translation>Gleiche Farben zusammenfassen</translation>
    </message>
    <message>
        <source>Merge Same Colors saved no colour change</source>
        <translation>Gleiche Farben zusammenfassen: kein Farbwechsel eingespart</translation>
    </message>
    <message>
        <source>Merge Same Colors saved 1 colour change</source>
        <translation>Gleiche Farben zusammenfassen: 1 Farbwechsel eingespart</translation>
    </message>
    <message numerus="yes">
        <source>Merge Same Colors saved %n colour changes</source>
        <translation>
            <numerusform>Gleiche Farben zusammenfassen: %n Farbwechsel eingespart</numerusform>
            <numerusform>Gleiche Farben zusammenfassen: %n Farbwechsel eingespart</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Short Stitches</source>
        <translation>Kurze Stiche entfernen</translation>
    </message>
    <message>
        <source>Removed 1 stitch shorter than %1 mm</source>
        <translation>1 Stich kürzer als %1 mm entfernt</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n stitches shorter than %1 mm</source>
        <translation>
            <numerusform>%n Stich kürzer als %1 mm entfernt</numerusform>
            <numerusform>%n Stiche kürzer als %1 mm entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Block</source>
        <translation>Block verschieben</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Block löschen</translation>
    </message>
</context>
<context>
    <name>CEmbroideryView</name>
    <message>
        <source>Add Lettering</source>
        <translation>Schriftzug hinzufügen</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>The design drawn to scale in its thread colours. Left and Right step the current stitch, Insert adds a midpoint, Delete deletes the stitch, Escape clears the selection.</source>
        <translation>Das Motiv maßstabsgetreu in seinen Fadenfarben. Links und Rechts wählen den aktuellen Stich, Einfg fügt einen Mittelpunkt ein, Entf löscht den Stich, Esc hebt die Auswahl auf.</translation>
    </message>
    <message>
        <source>No hoop</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <source>A design that fits the page is printed at actual size. A larger one:</source>
        <translation>Ein Motiv, das auf die Seite passt, wird in Originalgröße gedruckt. Ein größeres:</translation>
    </message>
    <message>
        <source>&amp;Fit to the page (the scale is printed under it)</source>
        <translation>An die Seite &amp;anpassen (der Maßstab wird darunter gedruckt)</translation>
    </message>
    <message>
        <source>&amp;Actual size over several pages, overlapping, with marks to line them up</source>
        <translation>In &amp;Originalgröße auf mehreren überlappenden Seiten, mit Passmarken</translation>
    </message>
    <message>
        <source>Larger designs: fit to the page</source>
        <translation>Größere Motive: an die Seite anpassen</translation>
    </message>
    <message>
        <source>Larger designs: actual size over several pages</source>
        <translation>Größere Motive: Originalgröße auf mehreren Seiten</translation>
    </message>
    <message>
        <source>Printing failed: the printer %1 could not be opened.</source>
        <translation>Drucken fehlgeschlagen: Der Drucker %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Delete stitch  %1</source>
        <translation>Stich %1 löschen</translation>
    </message>
    <message>
        <source>Delete Stitches</source>
        <translation>Stiche löschen</translation>
    </message>
    <message>
        <source>Delete Stitch</source>
        <translation>Stich löschen</translation>
    </message>
    <message>
        <source>Insert Stitch</source>
        <translation>Stich einfügen</translation>
    </message>
    <message>
        <source>Move Stitch</source>
        <translation>Stich verschieben</translation>
    </message>
    <message>
        <source>Move Stitches</source>
        <translation>Stiche verschieben</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Punkt &amp;löschen</translation>
    </message>
    <message>
        <source>Convert to Jump Stitch</source>
        <translation>In &amp;Sprungstich umwandeln</translation>
    </message>
    <message>
        <source>Convert to Normal Stitch</source>
        <translation>In &amp;normalen Stich umwandeln</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>&amp;Farbe ändern</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source> stitches a minute</source>
        <translation> Stiche pro Minute</translation>
    </message>
    <message>
        <source>Sewing speed</source>
        <translation>Stickgeschwindigkeit</translation>
    </message>
    <message>
        <source>Sewing &amp;speed:</source>
        <translation>Stick&amp;geschwindigkeit:</translation>
    </message>
    <message>
        <source>Add a &amp;template: the design at actual size with the hoop</source>
        <translation>&amp;Schablone hinzufügen: das Motiv in Originalgröße mit dem Rahmen</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Printing the worksheet failed: the printer %1 could not be opened.</source>
        <translation>Drucken des Arbeitsblatts fehlgeschlagen: Der Drucker %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF at actual size (*.pdf)|*.pdf||</source>
        <translation>PNG-Bild (*.png)|*.png|SVG-Zeichnung (*.svg)|*.svg|PDF in Originalgröße (*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <source>%1 could not be exported: %2.</source>
        <translation>%1 konnte nicht exportiert werden: %2.</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
</context>
<context>
    <name>CLetterDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Enter Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Running Stitch Outline</source>
        <translation>Laufstich-Kontur</translation>
    </message>
    <message>
        <source>Fill Stitch</source>
        <translation>Füllstich</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>Breite (mm):</translation>
    </message>
    <message>
        <source>Satin Stitch Outline</source>
        <translation>Satinstich-Kontur</translation>
    </message>
    <message>
        <source>Underlay Stitches</source>
        <translation>Unterlage</translation>
    </message>
    <message>
        <source># Running Threads:</source>
        <translation>Anzahl Läufe:</translation>
    </message>
    <message>
        <source>Preserve Details (Can result in some short stitches)</source>
        <translation>Details erhalten (kann einige kurze Stiche ergeben)</translation>
    </message>
    <message>
        <source>Satin Width (mm):</source>
        <translation>Satinbreite (mm):</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>Höhe (mm):</translation>
    </message>
    <message>
        <source>Running Stitch Length (mm):</source>
        <translation>Laufstichlänge (mm):</translation>
    </message>
    <message>
        <source>Proprtional</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Satin Length (mm):</source>
        <translation>Satinlänge (mm):</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Show Stitches</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Show Jumps</source>
        <translation>Sprünge</translation>
    </message>
    <message>
        <source>Display Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>X (mm):</source>
        <translation>X (mm):</translation>
    </message>
    <message>
        <source>Y (mm):</source>
        <translation>Y (mm):</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Stichart</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllstich</translation>
    </message>
    <message>
        <source>Fill Angle (degrees):</source>
        <translation>Füllwinkel (Grad):</translation>
    </message>
    <message>
        <source>Row Spacing (mm):</source>
        <translation>Reihenabstand (mm):</translation>
    </message>
    <message>
        <source>Fill Stitch Length (mm):</source>
        <translation>Füllstichlänge (mm):</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satinstich</translation>
    </message>
    <message>
        <source>Satin Density (mm):</source>
        <translation>Satindichte (mm):</translation>
    </message>
    <message>
        <source>Pull Compensation (mm):</source>
        <translation>Zugausgleich (mm):</translation>
    </message>
    <message>
        <source>Underlay (fill and satin)</source>
        <translation>Unterlage (Füll- und Satinstich)</translation>
    </message>
    <message>
        <source>Fill and satin letters are tied in and off, and trimmed from one letter to the next when they are more than 2 mm apart.</source>
        <translation>Füll- und Satinbuchstaben werden vernäht und von Buchstabe zu Buchstabe abgeschnitten, wenn sie mehr als 2 mm auseinanderliegen.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Running threads</source>
        <translation>Anzahl Läufe</translation>
    </message>
    <message>
        <source>Running stitch length (mm)</source>
        <translation>Laufstichlänge (mm)</translation>
    </message>
    <message>
        <source>Satin width (mm)</source>
        <translation>Satinbreite (mm)</translation>
    </message>
    <message>
        <source>Satin length (mm)</source>
        <translation>Satinlänge (mm)</translation>
    </message>
    <message>
        <source>Position X (mm)</source>
        <translation>Position X (mm)</translation>
    </message>
    <message>
        <source>Position Y (mm)</source>
        <translation>Position Y (mm)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Fill angle (degrees)</source>
        <translation>Füllwinkel (Grad)</translation>
    </message>
    <message>
        <source>Fill row spacing (mm)</source>
        <translation>Reihenabstand der Füllung (mm)</translation>
    </message>
    <message>
        <source>Fill stitch length (mm)</source>
        <translation>Füllstichlänge (mm)</translation>
    </message>
    <message>
        <source>Satin density (mm)</source>
        <translation>Satindichte (mm)</translation>
    </message>
    <message>
        <source>Satin pull compensation (mm)</source>
        <translation>Zugausgleich des Satinstichs (mm)</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Bitte eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>Enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source> Use a longer running stitch, fewer running threads or a smaller size.</source>
        <translation> Verwenden Sie einen längeren Laufstich, weniger Läufe oder eine kleinere Größe.</translation>
    </message>
    <message>
        <source> Use a wider row spacing, a longer fill stitch or a smaller size.</source>
        <translation> Verwenden Sie einen größeren Reihenabstand, einen längeren Füllstich oder eine kleinere Größe.</translation>
    </message>
    <message>
        <source> Use a wider satin density or a smaller size.</source>
        <translation> Verwenden Sie eine weitere Satindichte oder eine kleinere Größe.</translation>
    </message>
    <message>
        <source>Enter a running stitch length greater than 0 mm.</source>
        <translation>Geben Sie eine Laufstichlänge über 0 mm ein.</translation>
    </message>
    <message>
        <source>The running stitch length must be greater than 0 mm.</source>
        <translation>Die Laufstichlänge muss größer als 0 mm sein.</translation>
    </message>
    <message>
        <source>Enter a row spacing greater than 0 mm.</source>
        <translation>Geben Sie einen Reihenabstand über 0 mm ein.</translation>
    </message>
    <message>
        <source>The row spacing must be greater than 0 mm.</source>
        <translation>Der Reihenabstand muss größer als 0 mm sein.</translation>
    </message>
    <message>
        <source>Enter a fill stitch length above 0 mm and at most 7 mm.</source>
        <translation>Geben Sie eine Füllstichlänge über 0 mm und höchstens 7 mm ein.</translation>
    </message>
    <message>
        <source>The fill stitch length must be above 0 mm and at most 7 mm.</source>
        <translation>Die Füllstichlänge muss über 0 mm und höchstens 7 mm betragen.</translation>
    </message>
    <message>
        <source>Enter a satin density greater than 0 mm.</source>
        <translation>Geben Sie eine Satindichte über 0 mm ein.</translation>
    </message>
    <message>
        <source>The satin density must be greater than 0 mm.</source>
        <translation>Die Satindichte muss größer als 0 mm sein.</translation>
    </message>
    <message>
        <source>Enter a pull compensation from 0 to 2 mm.</source>
        <translation>Geben Sie einen Zugausgleich von 0 bis 2 mm ein.</translation>
    </message>
    <message>
        <source>The pull compensation must be from 0 to 2 mm.</source>
        <translation>Der Zugausgleich muss zwischen 0 und 2 mm liegen.</translation>
    </message>
    <message>
        <source>, Bold</source>
        <translation>, Fett</translation>
    </message>
    <message>
        <source>, Italic</source>
        <translation>, Kursiv</translation>
    </message>
    <message>
        <source>, Underline</source>
        <translation>, Unterstrichen</translation>
    </message>
    <message>
        <source>, Strikeout</source>
        <translation>, Durchgestrichen</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Schriftzug</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Reading the design</source>
        <translation>Stickdatei wird gelesen</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Thread List</source>
        <translation>Fadenliste</translation>
    </message>
    <message>
        <source>Rotate by Angle</source>
        <translation>Um Winkel drehen</translation>
    </message>
    <message>
        <source>&amp;Angle (counter-clockwise; negative turns clockwise):</source>
        <translation>&amp;Winkel (gegen den Uhrzeigersinn; negativ im Uhrzeigersinn):</translation>
    </message>
    <message>
        <source>Remove Short Stitches</source>
        <translation>Kurze Stiche entfernen</translation>
    </message>
    <message>
        <source>&amp;Remove stitches shorter than:</source>
        <translation>Stiche &amp;entfernen, die kürzer sind als:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>CThreadList</name>
    <message>
        <source>Thread list</source>
        <translation>Fadenliste</translation>
    </message>
    <message>
        <source>Change Color...</source>
        <translation>F&amp;arbe ändern...</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>&amp;Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Select Stitches</source>
        <translation>Stiche a&amp;uswählen</translation>
    </message>
    <message>
        <source>Sew &amp;Earlier</source>
        <translation>F&amp;rüher sticken</translation>
    </message>
    <message>
        <source>Sew &amp;Later</source>
        <translation>&amp;Später sticken</translation>
    </message>
    <message>
        <source>&amp;Delete Block</source>
        <translation>Block &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Merge Same Colors</source>
        <translation>Gleiche &amp;Farben zusammenfassen</translation>
    </message>
</context>
<context>
    <name>CThreadmillApp</name>
    <message>
        <source>Cancelled loading %1</source>
        <translation>Laden von %1 abgebrochen</translation>
    </message>
    <message>
        <source>No hoop</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <source>Hoop: %1</source>
        <translation>Rahmen: %1</translation>
    </message>
    <message>
        <source>Fabric Color</source>
        <translation>Stofffarbe</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>100 mm</source>
        <translation>100 mm</translation>
    </message>
    <message>
        <source>Calibrate Actual Size</source>
        <translation>Originalgröße kalibrieren</translation>
    </message>
    <message>
        <source>Hold a ruler against the screen and change the length of the bar until it measures 100 mm. Zoom to Actual Size then shows designs at their real size; printing is not affected.</source>
        <translation>Halten Sie ein Lineal an den Bildschirm und ändern Sie die Länge des Balkens, bis er 100 mm misst. „Originalgröße“ zeigt Motive dann in ihrer wirklichen Größe; das Drucken bleibt davon unberührt.</translation>
    </message>
    <message>
        <source>Bar to measure</source>
        <translation>Zu messender Balken</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>Use the Screen&apos;s Value</source>
        <translation>Wert des Bildschirms verwenden</translation>
    </message>
    <message>
        <source>Bar length:</source>
        <translation>Balkenlänge:</translation>
    </message>
    <message>
        <source>(%1 pixels per inch)</source>
        <translation>(%1 Pixel pro Zoll)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument anlegen
Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Eine vorhandene Stickdatei öffnen
Öffnen</translation>
    </message>
    <message>
        <source>&amp;Library...	Ctrl+Shift+L</source>
        <translation>Biblio&amp;thek...	Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Browse, search and convert the designs of a folder
Library</source>
        <translation>Die Motive eines Ordners durchsehen, suchen und umwandeln
Bibliothek</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Das aktive Dokument schließen
Schließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Das aktive Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the active document using current options
Quick Print</source>
        <translation>Das aktive Dokument mit den aktuellen Einstellungen drucken
Schnelldruck</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Druckvorschau</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>&amp;Arbeitsblatt drucken...</translation>
    </message>
    <message>
        <source>Print the design with its threads, sizes and sewing time to sew from
Print Worksheet</source>
        <translation>Das Motiv mit Fäden, Maßen und Stickzeit als Vorlage zum Sticken drucken
Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Save a picture of the design as PNG, SVG or PDF
Export</source>
        <translation>Ein Bild des Motivs als PNG, SVG oder PDF speichern
Exportieren</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>D&amp;rucker einrichten...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckeinstellungen ändern
Drucker einrichten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Den letzten Schritt rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederherstellen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Den zuletzt rückgängig gemachten Schritt wiederherstellen
Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles a&amp;uswählen	Ctrl+A</translation>
    </message>
    <message>
        <source>Select every entry of the design
Select All</source>
        <translation>Alle Stiche des Motivs auswählen
Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;None	Ctrl+Shift+A</source>
        <translation>Auswahl aufhe&amp;ben	Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Clear the selection
Select None</source>
        <translation>Die Auswahl aufheben
Auswahl aufheben</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Verkle&amp;inern</translation>
    </message>
    <message>
        <source>Reduce Design Scale, undoing an Enlarge by 20%
Reduce</source>
        <translation>Das Motiv verkleinern; macht ein Vergrößern um 20 % wett
Verkleinern</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Enlarge Design Scale by 20%
Enlarge</source>
        <translation>Das Motiv um 20 % vergrößern
Vergrößern</translation>
    </message>
    <message>
        <source>Points Mode</source>
        <translation>Punk&amp;tmodus</translation>
    </message>
    <message>
        <source>Points Mode
Points Mode: Select and edit points.</source>
        <translation>Punktmodus
Punktmodus: Punkte auswählen und bearbeiten.</translation>
    </message>
    <message>
        <source>Lines Mode</source>
        <translation>&amp;Linienmodus</translation>
    </message>
    <message>
        <source>Lines Mode
Lines Mode: Select and edit lines.</source>
        <translation>Linienmodus
Linienmodus: Linien auswählen und bearbeiten.</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Auswahlm&amp;odus</translation>
    </message>
    <message>
        <source>SELECT Mode
Select Mode: Select area or individual things.</source>
        <translation>AUSWAHL-Modus
Auswahlmodus: Einen Bereich oder einzelne Stiche auswählen.</translation>
    </message>
    <message>
        <source>Move Mode</source>
        <translation>&amp;Verschiebemodus</translation>
    </message>
    <message>
        <source>MOVE Mode
Move Mode: Move selected things.</source>
        <translation>VERSCHIEBE-Modus
Verschiebemodus: Die Auswahl verschieben.</translation>
    </message>
    <message>
        <source>Insert Mode</source>
        <translation>Einfüge&amp;modus</translation>
    </message>
    <message>
        <source>INSERT Mode
Insert Mode: Insert stitches at current edit point.</source>
        <translation>EINFÜGE-Modus
Einfügemodus: Stiche am aktuellen Bearbeitungspunkt einfügen.</translation>
    </message>
    <message>
        <source>Delete Mode</source>
        <translation>L&amp;öschmodus</translation>
    </message>
    <message>
        <source>DELETE Mode
Delete Mode: Delete stitches.</source>
        <translation>LÖSCH-Modus
Löschmodus: Stiche löschen.</translation>
    </message>
    <message>
        <source>Add Lettering</source>
        <translation>Sc&amp;hriftzug hinzufügen</translation>
    </message>
    <message>
        <source>Add Lettering
Add Lettering</source>
        <translation>Schriftzug hinzufügen
Schriftzug hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden
Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Clear Text</source>
        <translation>Te&amp;xt löschen</translation>
    </message>
    <message>
        <source>Clears the messages for this pattern</source>
        <translation>Löscht die Meldungen dieses Motivs</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>A&amp;nalysieren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>&amp;Hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom In
Zoom In</source>
        <translation>Hineinzoomen
Hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Hera&amp;uszoomen</translation>
    </message>
    <message>
        <source>Zoom Out
Zoom Out</source>
        <translation>Herauszoomen
Herauszoomen</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>An Fenster an&amp;passen</translation>
    </message>
    <message>
        <source>Zoom to Fit
Zoom to Fit</source>
        <translation>An Fenster anpassen
An Fenster anpassen</translation>
    </message>
    <message>
        <source>Zoom to Selection</source>
        <translation>Auf Auswahl &amp;zoomen</translation>
    </message>
    <message>
        <source>Zoom to Selection
Zoom to Selection</source>
        <translation>Auf die Auswahl zoomen
Auf Auswahl zoomen</translation>
    </message>
    <message>
        <source>Zoom to Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom to Actual Size
Zoom 1:1</source>
        <translation>In Originalgröße anzeigen
Zoom 1:1</translation>
    </message>
    <message>
        <source>Calibrate Actual Size...</source>
        <translation>Originalgröße &amp;kalibrieren...</translation>
    </message>
    <message>
        <source>Match actual size to a ruler held against the screen
Calibrate Actual Size</source>
        <translation>Die Originalgröße an einem Lineal am Bildschirm abgleichen
Originalgröße kalibrieren</translation>
    </message>
    <message>
        <source>Display Jump Stitches</source>
        <translation>Sprungstiche &amp;anzeigen</translation>
    </message>
    <message>
        <source>Display Jump Stitches
Display Jump Stitches</source>
        <translation>Sprungstiche anzeigen
Sprungstiche anzeigen</translation>
    </message>
    <message>
        <source>&amp;Realistic Threads</source>
        <translation>Realistische &amp;Fäden</translation>
    </message>
    <message>
        <source>Show the threads as they look sewn: real width, shaded, without jumps
Realistic Threads</source>
        <translation>Die Fäden so zeigen, wie sie gestickt aussehen: echte Breite, schattiert, ohne Sprungstiche
Realistische Fäden</translation>
    </message>
    <message>
        <source>&amp;Fabric Color...</source>
        <translation>S&amp;tofffarbe...</translation>
    </message>
    <message>
        <source>Choose the colour of the fabric under the design
Fabric Color</source>
        <translation>Die Farbe des Stoffs unter dem Motiv wählen
Stofffarbe</translation>
    </message>
    <message>
        <source>Trim Mar&amp;ks</source>
        <translation>Fadenschnitt-&amp;Markierungen</translation>
    </message>
    <message>
        <source>Show a small mark where the machine cuts the thread
Trim Marks</source>
        <translation>Eine kleine Markierung dort zeigen, wo die Maschine den Faden schneidet
Fadenschnitt-Markierungen</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>M&amp;eldungen</translation>
    </message>
    <message>
        <source>Show the design&apos;s messages over it
Messages</source>
        <translation>Die Meldungen des Motivs darüber anzeigen
Meldungen</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Ein weiteres Fenster für das aktive Dokument öffnen
Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Fenster überlappend anordnen
Überlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>N&amp;ebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Fenster nebeneinander anordnen
Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Symbole am unteren Fensterrand anordnen
Symbole anordnen</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Das aktive Fenster in Bereiche teilen
Teilen</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterbereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zum vorherigen Fensterbereich zurückwechseln
Vorheriger Bereich</translation>
    </message>
    <message>
        <source>&amp;About threadmill...</source>
        <translation>Ü&amp;ber threadmill...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Display help for clicked buttons, menus and windows
Help</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum Befehl anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>T&amp;hread List</source>
        <translation>Fa&amp;denliste</translation>
    </message>
    <message>
        <source>Show or hide the list of threads
Thread List</source>
        <translation>Die Fadenliste ein- oder ausblenden
Fadenliste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop reading the design being opened
Cancel Opening</source>
        <translation>Das Einlesen der Stickdatei abbrechen
Öffnen abbrechen</translation>
    </message>
    <message>
        <source>Center &amp;Design</source>
        <translation>Motiv &amp;zentrieren</translation>
    </message>
    <message>
        <source>Move the design so that it sits in the middle of the hoop
Center Design</source>
        <translation>Das Motiv so verschieben, dass es in der Mitte des Rahmens liegt
Motiv zentrieren</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>Show no hoop
No Hoop</source>
        <translation>Keinen Rahmen anzeigen
Kein Rahmen</translation>
    </message>
    <message>
        <source>100 x 100 mm</source>
        <translation>100 × 100 mm</translation>
    </message>
    <message>
        <source>Show a 100 x 100 mm hoop
Hoop 100 x 100 mm</source>
        <translation>Einen Rahmen von 100 × 100 mm anzeigen
Rahmen 100 × 100 mm</translation>
    </message>
    <message>
        <source>130 x 180 mm</source>
        <translation>130 × 180 mm</translation>
    </message>
    <message>
        <source>Show a 130 x 180 mm hoop
Hoop 130 x 180 mm</source>
        <translation>Einen Rahmen von 130 × 180 mm anzeigen
Rahmen 130 × 180 mm</translation>
    </message>
    <message>
        <source>150 x 240 mm</source>
        <translation>150 × 240 mm</translation>
    </message>
    <message>
        <source>Show a 150 x 240 mm hoop
Hoop 150 x 240 mm</source>
        <translation>Einen Rahmen von 150 × 240 mm anzeigen
Rahmen 150 × 240 mm</translation>
    </message>
    <message>
        <source>160 x 260 mm</source>
        <translation>160 × 260 mm</translation>
    </message>
    <message>
        <source>Show a 160 x 260 mm hoop
Hoop 160 x 260 mm</source>
        <translation>Einen Rahmen von 160 × 260 mm anzeigen
Rahmen 160 × 260 mm</translation>
    </message>
    <message>
        <source>200 x 200 mm</source>
        <translation>200 × 200 mm</translation>
    </message>
    <message>
        <source>Show a 200 x 200 mm hoop
Hoop 200 x 200 mm</source>
        <translation>Einen Rahmen von 200 × 200 mm anzeigen
Rahmen 200 × 200 mm</translation>
    </message>
    <message>
        <source>200 x 300 mm</source>
        <translation>200 × 300 mm</translation>
    </message>
    <message>
        <source>Show a 200 x 300 mm hoop
Hoop 200 x 300 mm</source>
        <translation>Einen Rahmen von 200 × 300 mm anzeigen
Rahmen 200 × 300 mm</translation>
    </message>
    <message>
        <source>360 x 200 mm</source>
        <translation>360 × 200 mm</translation>
    </message>
    <message>
        <source>Show a 360 x 200 mm hoop
Hoop 360 x 200 mm</source>
        <translation>Einen Rahmen von 360 × 200 mm anzeigen
Rahmen 360 × 200 mm</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Eigene Größe...</translation>
    </message>
    <message>
        <source>Show a hoop of the width and height you give
Custom Hoop</source>
        <translation>Einen Rahmen in der angegebenen Breite und Höhe anzeigen
Eigener Rahmen</translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Left	Ctrl+L</source>
        <translation>90° nach &amp;links drehen	Ctrl+L</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) a quarter turn to the left
Rotate Left</source>
        <translation>Das Motiv (oder die Auswahl) eine Vierteldrehung nach links drehen
Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Right	Ctrl+R</source>
        <translation>90° nach &amp;rechts drehen	Ctrl+R</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) a quarter turn to the right
Rotate Right</source>
        <translation>Das Motiv (oder die Auswahl) eine Vierteldrehung nach rechts drehen
Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Um &amp;180° drehen</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) upside down
Rotate 180</source>
        <translation>Das Motiv (oder die Auswahl) auf den Kopf stellen
Um 180° drehen</translation>
    </message>
    <message>
        <source>Rotate by &amp;Angle...</source>
        <translation>Um &amp;Winkel drehen...</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) by an angle you give
Rotate by Angle</source>
        <translation>Das Motiv (oder die Auswahl) um einen angegebenen Winkel drehen
Um Winkel drehen</translation>
    </message>
    <message>
        <source>Mirror &amp;Horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Swap the left and right of the design (or the selection)
Mirror Horizontally</source>
        <translation>Links und rechts des Motivs (oder der Auswahl) vertauschen
Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror &amp;Vertically</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Swap the top and bottom of the design (or the selection)
Mirror Vertically</source>
        <translation>Oben und unten des Motivs (oder der Auswahl) vertauschen
Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Resi&amp;ze...</source>
        <translation>Größe ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Resize the design (or the selection) to a percentage or an exact size
Resize</source>
        <translation>Die Größe des Motivs (oder der Auswahl) prozentual oder auf ein genaues Maß ändern
Größe ändern</translation>
    </message>
    <message>
        <source>Rotate to &amp;Fit</source>
        <translation>Drehen, bis es &amp;passt</translation>
    </message>
    <message>
        <source>Turn the design a quarter so that it fits the hoop
Rotate to Fit</source>
        <translation>Das Motiv um eine Vierteldrehung drehen, damit es in den Rahmen passt
Drehen, bis es passt</translation>
    </message>
    <message>
        <source>First Stitch to &amp;Origin</source>
        <translation>Ersten Sti&amp;ch in den Ursprung</translation>
    </message>
    <message>
        <source>Move the design so that its first stitch is where the machine starts
First Stitch to Origin</source>
        <translation>Das Motiv so verschieben, dass sein erster Stich dort liegt, wo die Maschine beginnt
Ersten Stich in den Ursprung</translation>
    </message>
    <message>
        <source>&amp;Merge Same Colors</source>
        <translation>Gleiche &amp;Farben zusammenfassen</translation>
    </message>
    <message>
        <source>Sew blocks of the same thread together where no block between them overlaps
Merge Same Colors</source>
        <translation>Blöcke mit demselben Faden zusammen sticken, wo kein Block dazwischen sie überlappt
Gleiche Farben zusammenfassen</translation>
    </message>
    <message>
        <source>Remove &amp;Short Stitches...</source>
        <translation>Kurze &amp;Stiche entfernen...</translation>
    </message>
    <message>
        <source>Join stitches shorter than a length you give into the next ones
Remove Short Stitches</source>
        <translation>Stiche, die kürzer als eine angegebene Länge sind, mit den folgenden zusammenfassen
Kurze Stiche entfernen</translation>
    </message>
    <message>
        <source>Se&amp;w Out</source>
        <translation>Stickablauf a&amp;bspielen</translation>
    </message>
    <message>
        <source>Watch the design sew itself, stitch by stitch
Sew Out</source>
        <translation>Zusehen, wie das Motiv Stich für Stich gestickt wird
Stickablauf</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play or pause the sew-out
Play / Pause</source>
        <translation>Stickablauf abspielen oder anhalten
Abspielen / Pause</translation>
    </message>
    <message>
        <source>Stitch Back</source>
        <translation>Stich zurück</translation>
    </message>
    <message>
        <source>One stitch back
Stitch Back</source>
        <translation>Einen Stich zurück
Stich zurück</translation>
    </message>
    <message>
        <source>Stitch Forward</source>
        <translation>Stich vor</translation>
    </message>
    <message>
        <source>One stitch forward
Stitch Forward</source>
        <translation>Einen Stich vor
Stich vor</translation>
    </message>
    <message>
        <source>Previous Color</source>
        <translation>Vorherige Farbe</translation>
    </message>
    <message>
        <source>Back to the end of the previous colour block
Previous Color</source>
        <translation>Zurück zum Ende des vorherigen Farbblocks
Vorherige Farbe</translation>
    </message>
    <message>
        <source>Next Color</source>
        <translation>Nächste Farbe</translation>
    </message>
    <message>
        <source>On to the end of this colour block
Next Color</source>
        <translation>Weiter zum Ende dieses Farbblocks
Nächste Farbe</translation>
    </message>
    <message>
        <source>Hide Unsewn</source>
        <translation>Ungestickte ausblenden</translation>
    </message>
    <message>
        <source>Hide the stitches not sewn yet instead of showing them faint
Hide Unsewn</source>
        <translation>Noch nicht gestickte Stiche ausblenden, statt sie blass zu zeigen
Ungestickte ausblenden</translation>
    </message>
    <message>
        <source>Pause at Color Changes</source>
        <translation>Bei Farbwechseln anhalten</translation>
    </message>
    <message>
        <source>Pause at the end of every colour block
Pause at Color Changes</source>
        <translation>Am Ende jedes Farbblocks anhalten
Bei Farbwechseln anhalten</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>
Embroidery
Embroidery
Tajima Files (*.dst)
.dst
DST
Embroidery DST Document</source>
        <translation>
Stickerei
Stickerei
Tajima-Dateien (*.dst)
.dst
DST
DST-Stickdatei</translation>
    </message>
    <message>
        <source>
Embroidery CSV

Excel Embroidery Files(*.csv)
.csv
CSV
Embroidery CSV Document</source>
        <translation>
Stickerei CSV

Excel-Stickdateien (*.csv)
.csv
CSV
CSV-Stickdatei</translation>
    </message>
    <message>
        <source>Excel (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Excel (*.csv)|*.csv|Alle Dateien (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Size: %1 x %2 mm</source>
        <translation>Größe: %1 × %2 mm</translation>
    </message>
    <message>
        <source>Scale: %1 x</source>
        <translation>Maßstab: %1×</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Farben: %1</translation>
    </message>
    <message>
        <source>Stitches: %1</source>
        <translation>Stiche: %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Loading %1 file:</source>
        <translation>%1-Datei wird geladen:</translation>
    </message>
    <message>
        <source>Saving %1 file:</source>
        <translation>%1-Datei wird gespeichert:</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Geladen:</translation>
    </message>
    <message>
        <source>Done saving</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>Error loading %1: %2</source>
        <translation>Fehler beim Laden von %1: %2</translation>
    </message>
    <message>
        <source>Error saving %1: %2</source>
        <translation>Fehler beim Speichern von %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1 file for read:</source>
        <translation>Fehler beim Öffnen der %1-Datei zum Lesen:</translation>
    </message>
    <message>
        <source>Error opening %1 file for write:</source>
        <translation>Fehler beim Öffnen der %1-Datei zum Schreiben:</translation>
    </message>
    <message>
        <source>Error writing %1 file:</source>
        <translation>Fehler beim Schreiben der %1-Datei:</translation>
    </message>
    <message>
        <source>Error: design does not fit a %1 file:</source>
        <translation>Fehler: Das Motiv passt nicht in eine %1-Datei:</translation>
    </message>
    <message>
        <source>Error: design too large for an %1 file:</source>
        <translation>Fehler: Das Motiv ist zu groß für eine %1-Datei:</translation>
    </message>
    <message>
        <source>Error: Unknown file type</source>
        <translation>Fehler: Unbekannter Dateityp</translation>
    </message>
    <message>
        <source>Error: Unknwon file type</source>
        <translation>Fehler: Unbekannter Dateityp</translation>
    </message>
    <message>
        <source>%1 format requires spliting long stitch #</source>
        <translation>Das %1-Format verlangt, den langen Stich zu teilen: Nr.</translation>
    </message>
    <message>
        <source>No file to save.</source>
        <translation>Keine Datei zum Speichern.</translation>
    </message>
    <message>
        <source>No design loaded.</source>
        <translation>Kein Motiv geladen.</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>Unbekannter Dateityp</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the design is empty</source>
        <translation>das Motiv ist leer</translation>
    </message>
    <message>
        <source>the opening was cancelled</source>
        <translation>das Öffnen wurde abgebrochen</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>the file holds no colours</source>
        <translation>die Datei enthält keine Farben</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>The lettering settings are out of range.</source>
        <translation>Die Einstellungen des Schriftzugs liegen außerhalb des erlaubten Bereichs.</translation>
    </message>
    <message>
        <source>The lettering would need about %1 stitches; at most %2 are made.</source>
        <translation>Der Schriftzug bräuchte etwa %1 Stiche; höchstens %2 werden erzeugt.</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) fits the %3 x %4 mm hoop</source>
        <translation>Das Motiv (%1 × %2 mm) passt in den Rahmen %3 × %4 mm</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop</source>
        <translation>Das Motiv (%1 × %2 mm) passt nicht in den Rahmen %3 × %4 mm</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop as it lies; Edit &gt; Rotate to Fit turns it to fit</source>
        <translation>Das Motiv (%1 × %2 mm) passt so, wie es liegt, nicht in den Rahmen %3 × %4 mm; Bearbeiten &gt; Drehen, bis es passt dreht es passend</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) lies partly outside the %3 x %4 mm hoop; Edit &gt; Center Design moves it in</source>
        <translation>Das Motiv (%1 × %2 mm) liegt teilweise außerhalb des Rahmens %3 × %4 mm; Bearbeiten &gt; Motiv zentrieren schiebt es hinein</translation>
    </message>
    <message>
        <source>Error: design does not fit an %1 file:</source>
        <translation>Fehler: Das Motiv passt nicht in eine %1-Datei:</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the design is too large for a PDF page at actual size (%1 x %2 mm; a page is at most 5,080 mm on a side)</source>
        <translation>das Motiv ist zu groß für eine PDF-Seite in Originalgröße (%1 × %2 mm; eine Seite misst höchstens 5080 mm je Seite)</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>not enough memory for a %1 x %1 picture</source>
        <translation>nicht genug Speicher für ein Bild von %1 × %1</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Embroidery Formats</source>
        <translation>Stickformate</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>HoopDialog</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Custom Hoop</source>
        <translation>Eigener Rahmen</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>%1 · damaged</source>
        <translation>%1 · beschädigt</translation>
    </message>
    <message>
        <source>%1 · %2 x %3 mm</source>
        <translation>%1 · %2 × %3 mm</translation>
    </message>
    <message>
        <source>1 colour</source>
        <translation>1 Farbe</translation>
    </message>
    <message numerus="yes">
        <source>%1 colours</source>
        <translation>
            <numerusform>%1 Farbe</numerusform>
            <numerusform>%1 Farben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; stitches not decoded</source>
        <translation>%1; Stiche nicht entschlüsselt</translation>
    </message>
    <message numerus="yes">
        <source>%1 stitches · %2</source>
        <translation>
            <numerusform>%1 Stich · %2</numerusform>
            <numerusform>%1 Stiche · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>Show the designs of another folder</source>
        <translation>Die Motive eines anderen Ordners zeigen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Motive</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Ordner wird gelesen</translation>
    </message>
    <message>
        <source>%v of %m read</source>
        <translation>%v von %m gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop reading the folder</source>
        <translation>Das Lesen des Ordners abbrechen</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (abgebrochen)</translation>
    </message>
    <message>
        <source>Part of a name</source>
        <translation>Teil eines Namens</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Every format</source>
        <translation>Alle Formate</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat:</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Jede Größe</translation>
    </message>
    <message>
        <source>Fits &amp;hoop:</source>
        <translation>Passt in &amp;Rahmen:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>S&amp;titches:</source>
        <translation>S&amp;tiche:</translation>
    </message>
    <message>
        <source>Fewest stitches</source>
        <translation>Wenigste Stiche</translation>
    </message>
    <message>
        <source>Most stitches</source>
        <translation>Meiste Stiche</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Farben:</translation>
    </message>
    <message>
        <source>Fewest colours</source>
        <translation>Wenigste Farben</translation>
    </message>
    <message>
        <source>Most colours</source>
        <translation>Meiste Farben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>&amp;Reversed</source>
        <translation>&amp;Umgekehrt</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <source>Library - %1</source>
        <translation>Bibliothek - %1</translation>
    </message>
    <message>
        <source>1 design</source>
        <translation>1 Motiv</translation>
    </message>
    <message numerus="yes">
        <source>%1 designs</source>
        <translation>
            <numerusform>%1 Motiv</numerusform>
            <numerusform>%1 Motive</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 damaged</source>
        <translation>, %1 beschädigt</translation>
    </message>
    <message>
        <source>; %1 shown</source>
        <translation>; %1 angezeigt</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Convert To</source>
        <translation>&amp;Umwandeln in</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message numerus="yes">
        <source>Converting %1 designs to %2...</source>
        <translation>
            <numerusform>%1 Motiv wird in %2 umgewandelt...</numerusform>
            <numerusform>%1 Motive werden in %2 umgewandelt...</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert To %1</source>
        <translation>In %1 umwandeln</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %2 designs to %3 in %4.</source>
        <translation>
            <numerusform>%1 von %2 Motiv in %3 umgewandelt, in %4.</numerusform>
            <numerusform>%1 von %2 Motiven in %3 umgewandelt, in %4.</numerusform>
        </translation>
    </message>
    <message>
        <source> Stopped before %1 more.</source>
        <translation> Vor %1 weiteren abgebrochen.</translation>
    </message>
    <message>
        <source>%1 failed:</source>
        <translation>%1 fehlgeschlagen:</translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>H&amp;oop</source>
        <translation>Stick&amp;rahmen</translation>
    </message>
    <message>
        <source>Rotate and &amp;Mirror</source>
        <translation>&amp;Drehen und spiegeln</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed at %1 % of actual size</source>
        <translation>Gedruckt mit %1 % der Originalgröße</translation>
    </message>
    <message>
        <source>Page %1 of %2 (row %3, column %4) at actual size; the pages overlap by %5 mm: line them up by the marks</source>
        <translation>Seite %1 von %2 (Zeile %3, Spalte %4) in Originalgröße; die Seiten überlappen um %5 mm: an den Marken ausrichten</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>1 stitch</source>
        <translation>1 Stich</translation>
    </message>
    <message numerus="yes">
        <source>%1 stitches</source>
        <translation>
            <numerusform>%1 Stich</numerusform>
            <numerusform>%1 Stiche</numerusform>
        </translation>
    </message>
    <message>
        <source>Resize Selection</source>
        <translation>Größe der Auswahl ändern</translation>
    </message>
    <message>
        <source>Resize Design</source>
        <translation>Größe des Motivs ändern</translation>
    </message>
    <message>
        <source>Now %1 x %2 mm. Resizing keeps the stitch count: the stitches move apart or together.</source>
        <translation>Jetzt %1 × %2 mm. Die Größenänderung behält die Stichzahl bei: Die Stiche rücken auseinander oder zusammen.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Width in millimetres</source>
        <translation>Breite in Millimetern</translation>
    </message>
    <message>
        <source>Height in millimetres</source>
        <translation>Höhe in Millimetern</translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation>Breite in Prozent</translation>
    </message>
    <message>
        <source>Height in percent</source>
        <translation>Höhe in Prozent</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Keep proportions</source>
        <translation>&amp;Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>What it does to the stitches</source>
        <translation>Was das mit den Stichen macht</translation>
    </message>
    <message>
        <source>New size: %1 x %2</source>
        <translation>Neue Größe: %1 × %2</translation>
    </message>
    <message>
        <source>Longest stitch: %1, shortest: %2</source>
        <translation>Längster Stich: %1, kürzester: %2</translation>
    </message>
    <message>
        <source>Longer than %1 mm (written as jumps): %2 (before: %3)</source>
        <translation>Länger als %1 mm (als Sprungstiche geschrieben): %2 (vorher: %3)</translation>
    </message>
    <message>
        <source>Shorter than %1 mm (many machines skip them): %2 (before: %3)</source>
        <translation>Kürzer als %1 mm (viele Maschinen überspringen sie): %2 (vorher: %3)</translation>
    </message>
    <message>
        <source>No stitches to measure</source>
        <translation>Keine Stiche zu messen</translation>
    </message>
    <message>
        <source>More than %1 % larger or smaller: the density is not recalculated, so fills look sparse and may need digitizing again.</source>
        <translation>Mehr als %1 % größer oder kleiner: Die Dichte wird nicht neu berechnet, Füllflächen wirken daher licht und müssen vielleicht neu gepuncht werden.</translation>
    </message>
    <message>
        <source>More than %1 % larger or smaller: the density is not recalculated, so fills look crowded and stiff and may need digitizing again.</source>
        <translation>Mehr als %1 % größer oder kleiner: Die Dichte wird nicht neu berechnet, Füllflächen wirken daher zu dicht und steif und müssen vielleicht neu gepuncht werden.</translation>
    </message>
    <message>
        <source>Up to %1 % larger or smaller, fills keep a density close to the design&apos;s.</source>
        <translation>Bis %1 % größer oder kleiner behalten Füllflächen eine Dichte nahe der des Motivs.</translation>
    </message>
</context>
<context>
    <name>SewOut</name>
    <message>
        <source>Stitch %1 of %2</source>
        <translation>Stich %1 von %2</translation>
    </message>
    <message>
        <source> · thread %1 of %2 (%3)</source>
        <translation> · Faden %1 von %2 (%3)</translation>
    </message>
    <message>
        <source> · %1 of %2 trims</source>
        <translation> · Fadenschnitt %1 von %2</translation>
    </message>
</context>
<context>
    <name>SewOutBar</name>
    <message>
        <source>Sew Out</source>
        <translation>Stickablauf</translation>
    </message>
    <message>
        <source> Speed </source>
        <translation> Tempo </translation>
    </message>
    <message>
        <source>Stitches per second</source>
        <translation>Stiche pro Sekunde</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source> %1 st/s</source>
        <translation> %1 St./s</translation>
    </message>
    <message>
        <source>Position in the design</source>
        <translation>Position im Motiv</translation>
    </message>
    <message>
        <source>%1 stitches per second</source>
        <translation>%1 Stiche pro Sekunde</translation>
    </message>
</context>
<context>
    <name>ThreadListModel</name>
    <message>
        <source>Thread %1, colour %2</source>
        <translation>Faden %1, Farbe %2</translation>
    </message>
    <message>
        <source>Thread %1: %2 (double-click to change its colour)</source>
        <translation>Faden %1: %2 (Doppelklick ändert die Farbe)</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Faden</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Catalog No.</source>
        <translation>Katalognr.</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>Länge (mm)</translation>
    </message>
</context>
<context>
    <name>Toolbars</name>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Edit Modes</source>
        <translation>Bearbeitungsmodi</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Thread</source>
        <translation>Faden</translation>
    </message>
    <message>
        <source>Catalogue no.</source>
        <translation>Katalognr.</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Template of %1 at actual size</source>
        <translation>Schablone von %1 in Originalgröße</translation>
    </message>
    <message>
        <source>Shown at %1 % of actual size</source>
        <translation>Dargestellt mit %1 % der Originalgröße</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Colour changes</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Fadenschnitte</translation>
    </message>
    <message>
        <source>Sewing time</source>
        <translation>Stickzeit</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>%1 stitches at %2 a minute, %3 colour changes at %4 s and %5 trims at %6 s each</source>
        <translation>%1 Stiche bei %2 pro Minute, %3 Farbwechsel zu je %4 s und %5 Fadenschnitte zu je %6 s</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Worksheet: %1</source>
        <translation>Arbeitsblatt: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>unter einer Minute</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
</TS>
