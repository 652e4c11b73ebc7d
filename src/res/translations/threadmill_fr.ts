<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>The command could not be completed: %1.</source>
        <translation>La commande n’a pas pu aboutir&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Threadmill</source>
        <translation>À propos de Threadmill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Oh, Yeah!</source>
        <translation>Oh oui&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CEmbroideryDoc</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Calculating Statistics.</source>
        <translation>Calcul des statistiques.</translation>
    </message>
    <message>
        <source>Running analysis</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>Wrote file %1</source>
        <translation>Fichier %1 écrit</translation>
    </message>
    <message>
        <source>Error: analysis not written to %1: %2</source>
        <translation>Erreur&#xa0;: l’analyse n’a pas été écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Enlarging pattern.</source>
        <translation>Agrandissement du motif.</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Reducing pattern.</source>
        <translation>Réduction du motif.</translation>
    </message>
    <message>
        <source>No stitches selected</source>
        <translation>Aucun point sélectionné</translation>
    </message>
    <message>
        <source>1 stitch selected</source>
        <translation>1 point sélectionné</translation>
    </message>
    <message numerus="yes">
        <source>%n stitches selected</source>
        <translation>
            <numerusform>%n point sélectionné</numerusform>
            <numerusform>%n points sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>The clipboard holds no design to paste</source>
        <translation>Le presse-papiers ne contient aucun motif à coller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Center Design</source>
        <translation>Centrer le motif</translation>
    </message>
    <message>
        <source>Change Thread</source>
        <translation>Changer de fil</translation>
    </message>
    <message>
        <source>Thread %1: %2</source>
        <translation>Fil %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate 180 Degrees</source>
        <translation>Pivoter de 180°</translation>
    </message>
    <message>
        <source>Rotate %1 Degrees</source>
        <translation>Pivoter de %1°</translation>
    </message>
    <message>
        <source>Turned by %1 degrees</source>
        <translation>Pivoté de %1°</translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Resized to %1 x %2 mm</source>
        <translation>Redimensionné à %1 × %2 mm</translation>
    </message>
    <message>
        <source>First Stitch to Origin</source>
        <translation>Premier point à l’origine</translation>
    </message>
    <message>
        <source>Rotate to Fit</source>
        <translation>Pivoter pour ajuster</translation>
    </message>
    <message>
        <source>Merge Same Colors</source>
        <translation>Fusionner les couleurs identiques</translation>
    </message>
    <message>
        <source>Merge Same Colors saved no colour change</source>
        <translation>Fusion des couleurs identiques&#xa0;: aucun changement de couleur économisé</translation>
    </message>
    <message>
        <source>Merge Same Colors saved 1 colour change</source>
        <translation>Fusion des couleurs identiques&#xa0;: 1 changement de couleur économisé</translation>
    </message>
    <message numerus="yes">
        <source>Merge Same Colors saved %n colour changes</source>
        <translation>
            <numerusform>Fusion des couleurs identiques&#xa0;: %n changement de couleur économisé</numerusform>
            <numerusform>Fusion des couleurs identiques&#xa0;: %n changements de couleur économisés</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Short Stitches</source>
        <translation>Supprimer les points courts</translation>
    </message>
    <message>
        <source>Removed 1 stitch shorter than %1 mm</source>
        <translation>1 point de moins de %1 mm supprimé</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n stitches shorter than %1 mm</source>
        <translation>
            <numerusform>%n point de moins de %1 mm supprimé</numerusform>
            <numerusform>%n points de moins de %1 mm supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Block</source>
        <translation>Déplacer le bloc</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Supprimer le bloc</translation>
    </message>
</context>
<context>
    <name>CEmbroideryView</name>
    <message>
        <source>Add Lettering</source>
        <translation>Ajouter un lettrage</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>The design drawn to scale in its thread colours. Left and Right step the current stitch, Insert adds a midpoint, Delete deletes the stitch, Escape clears the selection.</source>
        <translation>Le motif à l’échelle dans ses couleurs de fil. Gauche et Droite changent de point courant, Inser ajoute un point milieu, Suppr supprime le point, Échap annule la sélection.</translation>
    </message>
    <message>
        <source>No hoop</source>
        <translation>Aucun cadre</translation>
    </message>
    <message>
        <source>A design that fits the page is printed at actual size. A larger one:</source>
        <translation>Un motif qui tient sur la page est imprimé en taille réelle. Un motif plus grand&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Fit to the page (the scale is printed under it)</source>
        <translation>&amp;Ajusté à la page (l’échelle est imprimée dessous)</translation>
    </message>
    <message>
        <source>&amp;Actual size over several pages, overlapping, with marks to line them up</source>
        <translation>En taille &amp;réelle sur plusieurs pages qui se chevauchent, avec des repères pour les aligner</translation>
    </message>
    <message>
        <source>Larger designs: fit to the page</source>
        <translation>Motifs plus grands&#xa0;: ajustés à la page</translation>
    </message>
    <message>
        <source>Larger designs: actual size over several pages</source>
        <translation>Motifs plus grands&#xa0;: taille réelle sur plusieurs pages</translation>
    </message>
    <message>
        <source>Printing failed: the printer %1 could not be opened.</source>
        <translation>Échec de l’impression&#xa0;: impossible d’ouvrir l’imprimante %1.</translation>
    </message>
    <message>
        <source>Delete stitch  %1</source>
        <translation>Suppression du point %1</translation>
    </message>
    <message>
        <source>Delete Stitches</source>
        <translation>Supprimer des points</translation>
    </message>
    <message>
        <source>Delete Stitch</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Insert Stitch</source>
        <translation>Insérer un point</translation>
    </message>
    <message>
        <source>Move Stitch</source>
        <translation>Déplacer le point</translation>
    </message>
    <message>
        <source>Move Stitches</source>
        <translation>Déplacer des points</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Supprimer le &amp;point</translation>
    </message>
    <message>
        <source>Convert to Jump Stitch</source>
        <translation>Convertir en point &amp;sauté</translation>
    </message>
    <message>
        <source>Convert to Normal Stitch</source>
        <translation>Convertir en point &amp;normal</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Changer la &amp;couleur</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche de broderie</translation>
    </message>
    <message>
        <source> stitches a minute</source>
        <translation> points par minute</translation>
    </message>
    <message>
        <source>Sewing speed</source>
        <translation>Vitesse de broderie</translation>
    </message>
    <message>
        <source>Sewing &amp;speed:</source>
        <translation>&amp;Vitesse de broderie&#xa0;:</translation>
    </message>
    <message>
        <source>Add a &amp;template: the design at actual size with the hoop</source>
        <translation>Ajouter un &amp;gabarit&#xa0;: le motif en taille réelle avec le cadre</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimer la fiche de broderie</translation>
    </message>
    <message>
        <source>Printing the worksheet failed: the printer %1 could not be opened.</source>
        <translation>Échec de l’impression de la fiche&#xa0;: impossible d’ouvrir l’imprimante %1.</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF at actual size (*.pdf)|*.pdf||</source>
        <translation>Image PNG (*.png)|*.png|Dessin SVG (*.svg)|*.svg|PDF en taille réelle (*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <source>%1 could not be exported: %2.</source>
        <translation>Impossible d’exporter %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exporté</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Enter Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>Running Stitch Outline</source>
        <translation>Contour au point droit</translation>
    </message>
    <message>
        <source>Fill Stitch</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>Largeur (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Satin Stitch Outline</source>
        <translation>Contour en satin</translation>
    </message>
    <message>
        <source>Underlay Stitches</source>
        <translation>Sous-couche</translation>
    </message>
    <message>
        <source># Running Threads:</source>
        <translation>Nombre de passes&#xa0;:</translation>
    </message>
    <message>
        <source>Preserve Details (Can result in some short stitches)</source>
        <translation>Garder les détails (peut donner des points courts)</translation>
    </message>
    <message>
        <source>Satin Width (mm):</source>
        <translation>Largeur satin (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>Hauteur (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Running Stitch Length (mm):</source>
        <translation>Longueur de point (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Proprtional</source>
        <translation>Proportionnel</translation>
    </message>
    <message>
        <source>Satin Length (mm):</source>
        <translation>Longueur satin (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Show Stitches</source>
        <translation>Voir les points</translation>
    </message>
    <message>
        <source>Show Jumps</source>
        <translation>Voir les sauts</translation>
    </message>
    <message>
        <source>Display Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>X (mm):</source>
        <translation>X (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Y (mm):</source>
        <translation>Y (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Type de point</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Fill Angle (degrees):</source>
        <translation>Angle de remplissage (°)&#xa0;:</translation>
    </message>
    <message>
        <source>Row Spacing (mm):</source>
        <translation>Espacement des rangs (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Fill Stitch Length (mm):</source>
        <translation>Longueur du point (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Point satin</translation>
    </message>
    <message>
        <source>Satin Density (mm):</source>
        <translation>Densité du satin (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Pull Compensation (mm):</source>
        <translation>Compensation (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Underlay (fill and satin)</source>
        <translation>Sous-couche (remplissage et satin)</translation>
    </message>
    <message>
        <source>Fill and satin letters are tied in and off, and trimmed from one letter to the next when they are more than 2 mm apart.</source>
        <translation>Les lettres en remplissage et en satin sont arrêtées au début et à la fin, et le fil est coupé entre deux lettres distantes de plus de 2&#xa0;mm.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Running threads</source>
        <translation>Nombre de passes</translation>
    </message>
    <message>
        <source>Running stitch length (mm)</source>
        <translation>Longueur du point droit (mm)</translation>
    </message>
    <message>
        <source>Satin width (mm)</source>
        <translation>Largeur du satin (mm)</translation>
    </message>
    <message>
        <source>Satin length (mm)</source>
        <translation>Longueur du satin (mm)</translation>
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
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>Fill angle (degrees)</source>
        <translation>Angle de remplissage (degrés)</translation>
    </message>
    <message>
        <source>Fill row spacing (mm)</source>
        <translation>Espacement des rangs du remplissage (mm)</translation>
    </message>
    <message>
        <source>Fill stitch length (mm)</source>
        <translation>Longueur du point de remplissage (mm)</translation>
    </message>
    <message>
        <source>Satin density (mm)</source>
        <translation>Densité du satin (mm)</translation>
    </message>
    <message>
        <source>Satin pull compensation (mm)</source>
        <translation>Compensation de traction du satin (mm)</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Entrez un nombre.</translation>
    </message>
    <message>
        <source>Enter an integer.</source>
        <translation>Entrez un nombre entier.</translation>
    </message>
    <message>
        <source> Use a longer running stitch, fewer running threads or a smaller size.</source>
        <translation> Utilisez un point droit plus long, moins de passes ou une taille plus petite.</translation>
    </message>
    <message>
        <source> Use a wider row spacing, a longer fill stitch or a smaller size.</source>
        <translation> Utilisez un espacement des rangs plus grand, un point de remplissage plus long ou une taille plus petite.</translation>
    </message>
    <message>
        <source> Use a wider satin density or a smaller size.</source>
        <translation> Utilisez une densité de satin plus large ou une taille plus petite.</translation>
    </message>
    <message>
        <source>Enter a running stitch length greater than 0 mm.</source>
        <translation>Entrez une longueur de point droit supérieure à 0&#xa0;mm.</translation>
    </message>
    <message>
        <source>The running stitch length must be greater than 0 mm.</source>
        <translation>La longueur du point droit doit être supérieure à 0&#xa0;mm.</translation>
    </message>
    <message>
        <source>Enter a row spacing greater than 0 mm.</source>
        <translation>Entrez un espacement des rangs supérieur à 0&#xa0;mm.</translation>
    </message>
    <message>
        <source>The row spacing must be greater than 0 mm.</source>
        <translation>L’espacement des rangs doit être supérieur à 0&#xa0;mm.</translation>
    </message>
    <message>
        <source>Enter a fill stitch length above 0 mm and at most 7 mm.</source>
        <translation>Entrez une longueur de point de remplissage supérieure à 0&#xa0;mm et d’au plus 7&#xa0;mm.</translation>
    </message>
    <message>
        <source>The fill stitch length must be above 0 mm and at most 7 mm.</source>
        <translation>La longueur du point de remplissage doit être supérieure à 0&#xa0;mm et d’au plus 7&#xa0;mm.</translation>
    </message>
    <message>
        <source>Enter a satin density greater than 0 mm.</source>
        <translation>Entrez une densité de satin supérieure à 0&#xa0;mm.</translation>
    </message>
    <message>
        <source>The satin density must be greater than 0 mm.</source>
        <translation>La densité du satin doit être supérieure à 0&#xa0;mm.</translation>
    </message>
    <message>
        <source>Enter a pull compensation from 0 to 2 mm.</source>
        <translation>Entrez une compensation de traction de 0 à 2&#xa0;mm.</translation>
    </message>
    <message>
        <source>The pull compensation must be from 0 to 2 mm.</source>
        <translation>La compensation de traction doit être comprise entre 0 et 2&#xa0;mm.</translation>
    </message>
    <message>
        <source>, Bold</source>
        <translation>, gras</translation>
    </message>
    <message>
        <source>, Italic</source>
        <translation>, italique</translation>
    </message>
    <message>
        <source>, Underline</source>
        <translation>, souligné</translation>
    </message>
    <message>
        <source>, Strikeout</source>
        <translation>, barré</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Lettrage</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Reading the design</source>
        <translation>Lecture du fichier de broderie</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Thread List</source>
        <translation>Liste des fils</translation>
    </message>
    <message>
        <source>Rotate by Angle</source>
        <translation>Pivoter d’un angle</translation>
    </message>
    <message>
        <source>&amp;Angle (counter-clockwise; negative turns clockwise):</source>
        <translation>&amp;Angle (sens antihoraire&#xa0;; négatif pour le sens horaire)&#xa0;:</translation>
    </message>
    <message>
        <source>Remove Short Stitches</source>
        <translation>Supprimer les points courts</translation>
    </message>
    <message>
        <source>&amp;Remove stitches shorter than:</source>
        <translation>&amp;Supprimer les points plus courts que&#xa0;:</translation>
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
        <translation>Liste des fils</translation>
    </message>
    <message>
        <source>Change Color...</source>
        <translation>Changer la &amp;couleur...</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Modifier la &amp;description</translation>
    </message>
    <message>
        <source>Select Stitches</source>
        <translation>&amp;Sélectionner les points</translation>
    </message>
    <message>
        <source>Sew &amp;Earlier</source>
        <translation>Broder plus &amp;tôt</translation>
    </message>
    <message>
        <source>Sew &amp;Later</source>
        <translation>Broder plus t&amp;ard</translation>
    </message>
    <message>
        <source>&amp;Delete Block</source>
        <translation>Supprimer le &amp;bloc</translation>
    </message>
    <message>
        <source>&amp;Merge Same Colors</source>
        <translation>&amp;Fusionner les couleurs identiques</translation>
    </message>
</context>
<context>
    <name>CThreadmillApp</name>
    <message>
        <source>Cancelled loading %1</source>
        <translation>Chargement de %1 annulé</translation>
    </message>
    <message>
        <source>No hoop</source>
        <translation>Aucun cadre</translation>
    </message>
    <message>
        <source>Hoop: %1</source>
        <translation>Cadre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fabric Color</source>
        <translation>Couleur du tissu</translation>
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
        <translation>Calibrer la taille réelle</translation>
    </message>
    <message>
        <source>Hold a ruler against the screen and change the length of the bar until it measures 100 mm. Zoom to Actual Size then shows designs at their real size; printing is not affected.</source>
        <translation>Tenez une règle contre l’écran et modifiez la longueur de la barre jusqu’à ce qu’elle mesure 100 mm. «&#xa0;Taille réelle&#xa0;» affiche alors les motifs à leur vraie taille&#xa0;; l’impression n’est pas concernée.</translation>
    </message>
    <message>
        <source>Bar to measure</source>
        <translation>Barre à mesurer</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Use the Screen&apos;s Value</source>
        <translation>Utiliser la valeur de l’écran</translation>
    </message>
    <message>
        <source>Bar length:</source>
        <translation>Longueur de la barre&#xa0;:</translation>
    </message>
    <message>
        <source>(%1 pixels per inch)</source>
        <translation>(%1 pixels par pouce)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un fichier de broderie existant
Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Library...	Ctrl+Shift+L</source>
        <translation>&amp;Bibliothèque...	Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Browse, search and convert the designs of a folder
Library</source>
        <translation>Parcourir, rechercher et convertir les motifs d’un dossier
Bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Fermer le document actif
Fermer</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the active document using current options
Quick Print</source>
        <translation>Imprimer le document actif avec les options actuelles
Impression rapide</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher les pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Imprimer la fic&amp;he de broderie...</translation>
    </message>
    <message>
        <source>Print the design with its threads, sizes and sewing time to sew from
Print Worksheet</source>
        <translation>Imprimer le motif avec ses fils, ses dimensions et sa durée de broderie, pour broder d’après la fiche
Imprimer la fiche de broderie</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Save a picture of the design as PNG, SVG or PDF
Export</source>
        <translation>Enregistrer une image du motif en PNG, SVG ou PDF
Exporter</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configu&amp;ration de l’impression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Changer d’imprimante et d’options d’impression
Configuration de l’impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l’application ; propose d’enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablir l’action annulée
Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
    <message>
        <source>Select every entry of the design
Select All</source>
        <translation>Sélectionner tous les points du motif
Tout sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;None	Ctrl+Shift+A</source>
        <translation>&amp;Désélectionner tout	Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Clear the selection
Select None</source>
        <translation>Annuler la sélection
Désélectionner tout</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Rédu&amp;ire</translation>
    </message>
    <message>
        <source>Reduce Design Scale, undoing an Enlarge by 20%
Reduce</source>
        <translation>Réduire l’échelle du motif, à l’inverse d’un agrandissement de 20&#xa0;%
Réduire</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>A&amp;grandir</translation>
    </message>
    <message>
        <source>Enlarge Design Scale by 20%
Enlarge</source>
        <translation>Agrandir l’échelle du motif de 20&#xa0;%
Agrandir</translation>
    </message>
    <message>
        <source>Points Mode</source>
        <translation>Mode poi&amp;nts</translation>
    </message>
    <message>
        <source>Points Mode
Points Mode: Select and edit points.</source>
        <translation>Mode points
Mode points&#xa0;: sélectionner et modifier les points.</translation>
    </message>
    <message>
        <source>Lines Mode</source>
        <translation>Mode &amp;lignes</translation>
    </message>
    <message>
        <source>Lines Mode
Lines Mode: Select and edit lines.</source>
        <translation>Mode lignes
Mode lignes&#xa0;: sélectionner et modifier les lignes.</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Mode sélection</translation>
    </message>
    <message>
        <source>SELECT Mode
Select Mode: Select area or individual things.</source>
        <translation>Mode SÉLECTION
Mode sélection&#xa0;: sélectionner une zone ou des éléments.</translation>
    </message>
    <message>
        <source>Move Mode</source>
        <translation>Mode déplacement</translation>
    </message>
    <message>
        <source>MOVE Mode
Move Mode: Move selected things.</source>
        <translation>Mode DÉPLACEMENT
Mode déplacement&#xa0;: déplacer la sélection.</translation>
    </message>
    <message>
        <source>Insert Mode</source>
        <translation>Mode insertion</translation>
    </message>
    <message>
        <source>INSERT Mode
Insert Mode: Insert stitches at current edit point.</source>
        <translation>Mode INSERTION
Mode insertion&#xa0;: insérer des points à l’emplacement courant.</translation>
    </message>
    <message>
        <source>Delete Mode</source>
        <translation>Mode suppression</translation>
    </message>
    <message>
        <source>DELETE Mode
Delete Mode: Delete stitches.</source>
        <translation>Mode SUPPRESSION
Mode suppression&#xa0;: supprimer des points.</translation>
    </message>
    <message>
        <source>Add Lettering</source>
        <translation>Ajouter un lettrage</translation>
    </message>
    <message>
        <source>Add Lettering
Add Lettering</source>
        <translation>Ajouter un lettrage
Ajouter un lettrage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d’outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d’outils
Barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre &amp;d’état</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d’état
Barre d’état</translation>
    </message>
    <message>
        <source>&amp;Clear Text</source>
        <translation>E&amp;ffacer le texte</translation>
    </message>
    <message>
        <source>Clears the messages for this pattern</source>
        <translation>Efface les messages de ce motif</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisti&amp;ques</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>A&amp;nalyser</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Z&amp;oom avant</translation>
    </message>
    <message>
        <source>Zoom In
Zoom In</source>
        <translation>Zoom avant
Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoo&amp;m arrière</translation>
    </message>
    <message>
        <source>Zoom Out
Zoom Out</source>
        <translation>Zoom arrière
Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Zoom a&amp;justé</translation>
    </message>
    <message>
        <source>Zoom to Fit
Zoom to Fit</source>
        <translation>Zoom ajusté à la fenêtre
Zoom ajusté</translation>
    </message>
    <message>
        <source>Zoom to Selection</source>
        <translation>&amp;Zoom sur la sélection</translation>
    </message>
    <message>
        <source>Zoom to Selection
Zoom to Selection</source>
        <translation>Zoom sur la sélection
Zoom sur la sélection</translation>
    </message>
    <message>
        <source>Zoom to Actual Size</source>
        <translation>Taille ré&amp;elle</translation>
    </message>
    <message>
        <source>Zoom to Actual Size
Zoom 1:1</source>
        <translation>Afficher en taille réelle
Zoom 1:1</translation>
    </message>
    <message>
        <source>Calibrate Actual Size...</source>
        <translation>&amp;Calibrer la taille réelle...</translation>
    </message>
    <message>
        <source>Match actual size to a ruler held against the screen
Calibrate Actual Size</source>
        <translation>Ajuster la taille réelle à une règle tenue contre l’écran
Calibrer la taille réelle</translation>
    </message>
    <message>
        <source>Display Jump Stitches</source>
        <translation>&amp;Afficher les points sautés</translation>
    </message>
    <message>
        <source>Display Jump Stitches
Display Jump Stitches</source>
        <translation>Afficher les points sautés
Afficher les points sautés</translation>
    </message>
    <message>
        <source>&amp;Realistic Threads</source>
        <translation>F&amp;ils réalistes</translation>
    </message>
    <message>
        <source>Show the threads as they look sewn: real width, shaded, without jumps
Realistic Threads</source>
        <translation>Montrer les fils tels qu’ils sont brodés&#xa0;: largeur réelle, ombrés, sans points sautés
Fils réalistes</translation>
    </message>
    <message>
        <source>&amp;Fabric Color...</source>
        <translation>Couleur du &amp;tissu...</translation>
    </message>
    <message>
        <source>Choose the colour of the fabric under the design
Fabric Color</source>
        <translation>Choisir la couleur du tissu sous le motif
Couleur du tissu</translation>
    </message>
    <message>
        <source>Trim Mar&amp;ks</source>
        <translation>Re&amp;pères de coupe</translation>
    </message>
    <message>
        <source>Show a small mark where the machine cuts the thread
Trim Marks</source>
        <translation>Afficher un petit repère là où la machine coupe le fil
Repères de coupe</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>Messa&amp;ges</translation>
    </message>
    <message>
        <source>Show the design&apos;s messages over it
Messages</source>
        <translation>Afficher les messages du motif par-dessus
Messages</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Ouvrir une autre fenêtre pour le document actif
Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Disposer les fenêtres en cascade
Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Disposer les fenêtres en mosaïque
Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Réorganiser les icônes en bas de la fenêtre
Réorganiser les icônes</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Scinder</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Scinder la fenêtre active en volets
Scinder</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passer au volet suivant
Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenir au volet précédent
Volet précédent</translation>
    </message>
    <message>
        <source>&amp;About threadmill...</source>
        <translation>À &amp;propos de threadmill...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, sa version et son copyright
À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Display help for clicked buttons, menus and windows
Help</source>
        <translation>Afficher l’aide des boutons, menus et fenêtres cliqués
Aide</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Afficher l’aide de la tâche ou de la commande en cours
Aide</translation>
    </message>
    <message>
        <source>T&amp;hread List</source>
        <translation>&amp;Liste des fils</translation>
    </message>
    <message>
        <source>Show or hide the list of threads
Thread List</source>
        <translation>Afficher ou masquer la liste des fils
Liste des fils</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop reading the design being opened
Cancel Opening</source>
        <translation>Arrêter la lecture du fichier de broderie en cours d’ouverture
Annuler l’ouverture</translation>
    </message>
    <message>
        <source>Center &amp;Design</source>
        <translation>Centrer le &amp;motif</translation>
    </message>
    <message>
        <source>Move the design so that it sits in the middle of the hoop
Center Design</source>
        <translation>Déplacer le motif pour qu’il soit au milieu du cadre
Centrer le motif</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>Show no hoop
No Hoop</source>
        <translation>N’afficher aucun cadre
Aucun cadre</translation>
    </message>
    <message>
        <source>100 x 100 mm</source>
        <translation>100 × 100 mm</translation>
    </message>
    <message>
        <source>Show a 100 x 100 mm hoop
Hoop 100 x 100 mm</source>
        <translation>Afficher un cadre de 100 × 100 mm
Cadre 100 × 100 mm</translation>
    </message>
    <message>
        <source>130 x 180 mm</source>
        <translation>130 × 180 mm</translation>
    </message>
    <message>
        <source>Show a 130 x 180 mm hoop
Hoop 130 x 180 mm</source>
        <translation>Afficher un cadre de 130 × 180 mm
Cadre 130 × 180 mm</translation>
    </message>
    <message>
        <source>150 x 240 mm</source>
        <translation>150 × 240 mm</translation>
    </message>
    <message>
        <source>Show a 150 x 240 mm hoop
Hoop 150 x 240 mm</source>
        <translation>Afficher un cadre de 150 × 240 mm
Cadre 150 × 240 mm</translation>
    </message>
    <message>
        <source>160 x 260 mm</source>
        <translation>160 × 260 mm</translation>
    </message>
    <message>
        <source>Show a 160 x 260 mm hoop
Hoop 160 x 260 mm</source>
        <translation>Afficher un cadre de 160 × 260 mm
Cadre 160 × 260 mm</translation>
    </message>
    <message>
        <source>200 x 200 mm</source>
        <translation>200 × 200 mm</translation>
    </message>
    <message>
        <source>Show a 200 x 200 mm hoop
Hoop 200 x 200 mm</source>
        <translation>Afficher un cadre de 200 × 200 mm
Cadre 200 × 200 mm</translation>
    </message>
    <message>
        <source>200 x 300 mm</source>
        <translation>200 × 300 mm</translation>
    </message>
    <message>
        <source>Show a 200 x 300 mm hoop
Hoop 200 x 300 mm</source>
        <translation>Afficher un cadre de 200 × 300 mm
Cadre 200 × 300 mm</translation>
    </message>
    <message>
        <source>360 x 200 mm</source>
        <translation>360 × 200 mm</translation>
    </message>
    <message>
        <source>Show a 360 x 200 mm hoop
Hoop 360 x 200 mm</source>
        <translation>Afficher un cadre de 360 × 200 mm
Cadre 360 × 200 mm</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personnalisé...</translation>
    </message>
    <message>
        <source>Show a hoop of the width and height you give
Custom Hoop</source>
        <translation>Afficher un cadre de la largeur et de la hauteur indiquées
Cadre personnalisé</translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Left	Ctrl+L</source>
        <translation>Pivoter de 90° à &amp;gauche	Ctrl+L</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) a quarter turn to the left
Rotate Left</source>
        <translation>Faire pivoter le motif (ou la sélection) d’un quart de tour vers la gauche
Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Right	Ctrl+R</source>
        <translation>Pivoter de 90° à &amp;droite	Ctrl+R</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) a quarter turn to the right
Rotate Right</source>
        <translation>Faire pivoter le motif (ou la sélection) d’un quart de tour vers la droite
Pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Pivoter de &amp;180°</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) upside down
Rotate 180</source>
        <translation>Retourner le motif (ou la sélection) tête en bas
Pivoter de 180°</translation>
    </message>
    <message>
        <source>Rotate by &amp;Angle...</source>
        <translation>Pivoter d’un &amp;angle...</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) by an angle you give
Rotate by Angle</source>
        <translation>Faire pivoter le motif (ou la sélection) d’un angle donné
Pivoter d’un angle</translation>
    </message>
    <message>
        <source>Mirror &amp;Horizontally</source>
        <translation>Miroir &amp;horizontal</translation>
    </message>
    <message>
        <source>Swap the left and right of the design (or the selection)
Mirror Horizontally</source>
        <translation>Inverser la gauche et la droite du motif (ou de la sélection)
Miroir horizontal</translation>
    </message>
    <message>
        <source>Mirror &amp;Vertically</source>
        <translation>Miroir &amp;vertical</translation>
    </message>
    <message>
        <source>Swap the top and bottom of the design (or the selection)
Mirror Vertically</source>
        <translation>Inverser le haut et le bas du motif (ou de la sélection)
Miroir vertical</translation>
    </message>
    <message>
        <source>Resi&amp;ze...</source>
        <translation>R&amp;edimensionner...</translation>
    </message>
    <message>
        <source>Resize the design (or the selection) to a percentage or an exact size
Resize</source>
        <translation>Redimensionner le motif (ou la sélection) en pourcentage ou à une taille exacte
Redimensionner</translation>
    </message>
    <message>
        <source>Rotate to &amp;Fit</source>
        <translation>Pivoter pour a&amp;juster</translation>
    </message>
    <message>
        <source>Turn the design a quarter so that it fits the hoop
Rotate to Fit</source>
        <translation>Faire pivoter le motif d’un quart de tour pour qu’il tienne dans le cadre
Pivoter pour ajuster</translation>
    </message>
    <message>
        <source>First Stitch to &amp;Origin</source>
        <translation>&amp;Premier point à l’origine</translation>
    </message>
    <message>
        <source>Move the design so that its first stitch is where the machine starts
First Stitch to Origin</source>
        <translation>Déplacer le motif pour que son premier point soit là où la machine commence
Premier point à l’origine</translation>
    </message>
    <message>
        <source>&amp;Merge Same Colors</source>
        <translation>&amp;Fusionner les couleurs identiques</translation>
    </message>
    <message>
        <source>Sew blocks of the same thread together where no block between them overlaps
Merge Same Colors</source>
        <translation>Broder ensemble les blocs du même fil quand aucun bloc entre eux ne les chevauche
Fusionner les couleurs identiques</translation>
    </message>
    <message>
        <source>Remove &amp;Short Stitches...</source>
        <translation>&amp;Supprimer les points courts...</translation>
    </message>
    <message>
        <source>Join stitches shorter than a length you give into the next ones
Remove Short Stitches</source>
        <translation>Fondre les points plus courts qu’une longueur donnée dans les suivants
Supprimer les points courts</translation>
    </message>
    <message>
        <source>Se&amp;w Out</source>
        <translation>&amp;Simulation de broderie</translation>
    </message>
    <message>
        <source>Watch the design sew itself, stitch by stitch
Sew Out</source>
        <translation>Regarder le motif se broder, point par point
Simulation de broderie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play or pause the sew-out
Play / Pause</source>
        <translation>Lancer ou mettre en pause la simulation
Lecture / Pause</translation>
    </message>
    <message>
        <source>Stitch Back</source>
        <translation>Point précédent</translation>
    </message>
    <message>
        <source>One stitch back
Stitch Back</source>
        <translation>Un point en arrière
Point précédent</translation>
    </message>
    <message>
        <source>Stitch Forward</source>
        <translation>Point suivant</translation>
    </message>
    <message>
        <source>One stitch forward
Stitch Forward</source>
        <translation>Un point en avant
Point suivant</translation>
    </message>
    <message>
        <source>Previous Color</source>
        <translation>Couleur précédente</translation>
    </message>
    <message>
        <source>Back to the end of the previous colour block
Previous Color</source>
        <translation>Revenir à la fin du bloc de couleur précédent
Couleur précédente</translation>
    </message>
    <message>
        <source>Next Color</source>
        <translation>Couleur suivante</translation>
    </message>
    <message>
        <source>On to the end of this colour block
Next Color</source>
        <translation>Aller à la fin de ce bloc de couleur
Couleur suivante</translation>
    </message>
    <message>
        <source>Hide Unsewn</source>
        <translation>Masquer le non brodé</translation>
    </message>
    <message>
        <source>Hide the stitches not sewn yet instead of showing them faint
Hide Unsewn</source>
        <translation>Masquer les points pas encore brodés au lieu de les montrer estompés
Masquer le non brodé</translation>
    </message>
    <message>
        <source>Pause at Color Changes</source>
        <translation>Pause aux changements de couleur</translation>
    </message>
    <message>
        <source>Pause at the end of every colour block
Pause at Color Changes</source>
        <translation>Marquer une pause à la fin de chaque bloc de couleur
Pause aux changements de couleur</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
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
Broderie
Broderie
Fichiers Tajima (*.dst)
.dst
DST
Fichier de broderie DST</translation>
    </message>
    <message>
        <source>
Embroidery CSV

Excel Embroidery Files(*.csv)
.csv
CSV
Embroidery CSV Document</source>
        <translation>
Broderie CSV

Fichiers de broderie Excel (*.csv)
.csv
CSV
Fichier de broderie CSV</translation>
    </message>
    <message>
        <source>Excel (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Excel (*.csv)|*.csv|Tous les fichiers (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Size: %1 x %2 mm</source>
        <translation>Taille&#xa0;: %1 × %2&#xa0;mm</translation>
    </message>
    <message>
        <source>Scale: %1 x</source>
        <translation>Échelle&#xa0;: ×&#xa0;%1</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Couleurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stitches: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Loading %1 file:</source>
        <translation>Chargement du fichier %1&#xa0;:</translation>
    </message>
    <message>
        <source>Saving %1 file:</source>
        <translation>Enregistrement du fichier %1&#xa0;:</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Chargé&#xa0;:</translation>
    </message>
    <message>
        <source>Done saving</source>
        <translation>Enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>Error loading %1: %2</source>
        <translation>Erreur lors du chargement de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error saving %1: %2</source>
        <translation>Erreur lors de l’enregistrement de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error opening %1 file for read:</source>
        <translation>Erreur à l’ouverture du fichier %1 en lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Error opening %1 file for write:</source>
        <translation>Erreur à l’ouverture du fichier %1 en écriture&#xa0;:</translation>
    </message>
    <message>
        <source>Error writing %1 file:</source>
        <translation>Erreur à l’écriture du fichier %1&#xa0;:</translation>
    </message>
    <message>
        <source>Error: design does not fit a %1 file:</source>
        <translation>Erreur&#xa0;: le motif ne tient pas dans un fichier %1&#xa0;:</translation>
    </message>
    <message>
        <source>Error: design too large for an %1 file:</source>
        <translation>Erreur&#xa0;: le motif est trop grand pour un fichier %1&#xa0;:</translation>
    </message>
    <message>
        <source>Error: Unknown file type</source>
        <translation>Erreur&#xa0;: type de fichier inconnu</translation>
    </message>
    <message>
        <source>Error: Unknwon file type</source>
        <translation>Erreur&#xa0;: type de fichier inconnu</translation>
    </message>
    <message>
        <source>%1 format requires spliting long stitch #</source>
        <translation>Le format %1 impose de scinder le point long n°</translation>
    </message>
    <message>
        <source>No file to save.</source>
        <translation>Aucun fichier à enregistrer.</translation>
    </message>
    <message>
        <source>No design loaded.</source>
        <translation>Aucun motif chargé.</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>type de fichier inconnu</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>the design is empty</source>
        <translation>le motif est vide</translation>
    </message>
    <message>
        <source>the opening was cancelled</source>
        <translation>l’ouverture a été annulée</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the file holds no colours</source>
        <translation>le fichier ne contient aucune couleur</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Aucun nom de fichier</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d’espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>n’est pas un dossier</translation>
    </message>
    <message>
        <source>The lettering settings are out of range.</source>
        <translation>Les réglages du lettrage sont hors limites.</translation>
    </message>
    <message>
        <source>The lettering would need about %1 stitches; at most %2 are made.</source>
        <translation>Le lettrage demanderait environ %1 points&#xa0;; %2 au plus sont créés.</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) fits the %3 x %4 mm hoop</source>
        <translation>Le motif (%1 × %2&#xa0;mm) tient dans le cadre de %3 × %4&#xa0;mm</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop</source>
        <translation>Le motif (%1 × %2&#xa0;mm) ne tient pas dans le cadre de %3 × %4&#xa0;mm</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop as it lies; Edit &gt; Rotate to Fit turns it to fit</source>
        <translation>Le motif (%1 × %2&#xa0;mm) ne tient pas tel quel dans le cadre de %3 × %4&#xa0;mm&#xa0;; Édition &gt; Pivoter pour ajuster le fait tenir</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) lies partly outside the %3 x %4 mm hoop; Edit &gt; Center Design moves it in</source>
        <translation>Le motif (%1 × %2&#xa0;mm) dépasse en partie du cadre de %3 × %4&#xa0;mm&#xa0;; Édition &gt; Centrer le motif le ramène dedans</translation>
    </message>
    <message>
        <source>Error: design does not fit an %1 file:</source>
        <translation>Erreur&#xa0;: le motif ne tient pas dans un fichier %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the design is too large for a PDF page at actual size (%1 x %2 mm; a page is at most 5,080 mm on a side)</source>
        <translation>le motif est trop grand pour une page PDF en taille réelle (%1 × %2&#xa0;mm&#xa0;; une page mesure au plus 5&#xa0;080&#xa0;mm de côté)</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>impossible de créer le PDF</translation>
    </message>
    <message>
        <source>not enough memory for a %1 x %1 picture</source>
        <translation>pas assez de mémoire pour une image de %1 × %1</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>le nom doit se terminer par .png, .svg ou .pdf</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Embroidery Formats</source>
        <translation>Formats de broderie</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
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
        <translation>Cadre personnalisé</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>%1 · damaged</source>
        <translation>%1 · endommagé</translation>
    </message>
    <message>
        <source>%1 · %2 x %3 mm</source>
        <translation>%1 · %2 × %3 mm</translation>
    </message>
    <message>
        <source>1 colour</source>
        <translation>1 couleur</translation>
    </message>
    <message numerus="yes">
        <source>%1 colours</source>
        <translation>
            <numerusform>%1 couleur</numerusform>
            <numerusform>%1 couleurs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; stitches not decoded</source>
        <translation>%1&#xa0;; points non décodés</translation>
    </message>
    <message numerus="yes">
        <source>%1 stitches · %2</source>
        <translation>
            <numerusform>%1 point · %2</numerusform>
            <numerusform>%1 points · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>any</source>
        <translation>indifférent</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Dossier...</translation>
    </message>
    <message>
        <source>Show the designs of another folder</source>
        <translation>Afficher les motifs d’un autre dossier</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Lecture du dossier</translation>
    </message>
    <message>
        <source>%v of %m read</source>
        <translation>%v sur %m lus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop reading the folder</source>
        <translation>Arrêter la lecture du dossier</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (arrêté)</translation>
    </message>
    <message>
        <source>Part of a name</source>
        <translation>Partie d’un nom</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Every format</source>
        <translation>Tous les formats</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat&#xa0;:</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Toutes tailles</translation>
    </message>
    <message>
        <source>Fits &amp;hoop:</source>
        <translation>Tient dans le &amp;cadre&#xa0;:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>S&amp;titches:</source>
        <translation>&amp;Points&#xa0;:</translation>
    </message>
    <message>
        <source>Fewest stitches</source>
        <translation>Points au minimum</translation>
    </message>
    <message>
        <source>Most stitches</source>
        <translation>Points au maximum</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>Co&amp;uleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Fewest colours</source>
        <translation>Couleurs au minimum</translation>
    </message>
    <message>
        <source>Most colours</source>
        <translation>Couleurs au maximum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>&amp;Reversed</source>
        <translation>&amp;Inversé</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Library - %1</source>
        <translation>Bibliothèque - %1</translation>
    </message>
    <message>
        <source>1 design</source>
        <translation>1 motif</translation>
    </message>
    <message numerus="yes">
        <source>%1 designs</source>
        <translation>
            <numerusform>%1 motif</numerusform>
            <numerusform>%1 motifs</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 damaged</source>
        <translation>, %1 endommagé(s)</translation>
    </message>
    <message>
        <source>; %1 shown</source>
        <translation>&#xa0;; %1 affiché(s)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Convert To</source>
        <translation>&amp;Convertir en</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message numerus="yes">
        <source>Converting %1 designs to %2...</source>
        <translation>
            <numerusform>Conversion de %1 motif en %2...</numerusform>
            <numerusform>Conversion de %1 motifs en %2...</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert To %1</source>
        <translation>Convertir en %1</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %2 designs to %3 in %4.</source>
        <translation>
            <numerusform>%1 motif sur %2 converti en %3 dans %4.</numerusform>
            <numerusform>%1 motifs sur %2 convertis en %3 dans %4.</numerusform>
        </translation>
    </message>
    <message>
        <source> Stopped before %1 more.</source>
        <translation> Arrêté avant %1 de plus.</translation>
    </message>
    <message>
        <source>%1 failed:</source>
        <translation>%1 en échec&#xa0;:</translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>H&amp;oop</source>
        <translation>Cad&amp;re</translation>
    </message>
    <message>
        <source>Rotate and &amp;Mirror</source>
        <translation>Pi&amp;voter et miroir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed at %1 % of actual size</source>
        <translation>Imprimé à %1&#xa0;% de la taille réelle</translation>
    </message>
    <message>
        <source>Page %1 of %2 (row %3, column %4) at actual size; the pages overlap by %5 mm: line them up by the marks</source>
        <translation>Page %1 sur %2 (rangée %3, colonne %4) en taille réelle&#xa0;; les pages se chevauchent de %5&#xa0;mm&#xa0;: alignez-les sur les repères</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>%1 mm</source>
        <translation>%1&#xa0;mm</translation>
    </message>
    <message>
        <source>1 stitch</source>
        <translation>1 point</translation>
    </message>
    <message numerus="yes">
        <source>%1 stitches</source>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>Resize Selection</source>
        <translation>Redimensionner la sélection</translation>
    </message>
    <message>
        <source>Resize Design</source>
        <translation>Redimensionner le motif</translation>
    </message>
    <message>
        <source>Now %1 x %2 mm. Resizing keeps the stitch count: the stitches move apart or together.</source>
        <translation>Actuellement %1 × %2&#xa0;mm. Le redimensionnement garde le nombre de points&#xa0;: les points s’écartent ou se rapprochent.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>Width in millimetres</source>
        <translation>Largeur en millimètres</translation>
    </message>
    <message>
        <source>Height in millimetres</source>
        <translation>Hauteur en millimètres</translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation>Largeur en pourcentage</translation>
    </message>
    <message>
        <source>Height in percent</source>
        <translation>Hauteur en pourcentage</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Keep proportions</source>
        <translation>&amp;Conserver les proportions</translation>
    </message>
    <message>
        <source>What it does to the stitches</source>
        <translation>Ce que cela fait aux points</translation>
    </message>
    <message>
        <source>New size: %1 x %2</source>
        <translation>Nouvelle taille&#xa0;: %1 × %2</translation>
    </message>
    <message>
        <source>Longest stitch: %1, shortest: %2</source>
        <translation>Point le plus long&#xa0;: %1, le plus court&#xa0;: %2</translation>
    </message>
    <message>
        <source>Longer than %1 mm (written as jumps): %2 (before: %3)</source>
        <translation>Plus longs que %1&#xa0;mm (écrits en points sautés)&#xa0;: %2 (avant&#xa0;: %3)</translation>
    </message>
    <message>
        <source>Shorter than %1 mm (many machines skip them): %2 (before: %3)</source>
        <translation>Plus courts que %1&#xa0;mm (beaucoup de machines les sautent)&#xa0;: %2 (avant&#xa0;: %3)</translation>
    </message>
    <message>
        <source>No stitches to measure</source>
        <translation>Aucun point à mesurer</translation>
    </message>
    <message>
        <source>More than %1 % larger or smaller: the density is not recalculated, so fills look sparse and may need digitizing again.</source>
        <translation>Plus de %1&#xa0;% d’agrandissement ou de réduction&#xa0;: la densité n’est pas recalculée, les remplissages paraissent donc clairsemés et devront peut-être être redigitalisés.</translation>
    </message>
    <message>
        <source>More than %1 % larger or smaller: the density is not recalculated, so fills look crowded and stiff and may need digitizing again.</source>
        <translation>Plus de %1&#xa0;% d’agrandissement ou de réduction&#xa0;: la densité n’est pas recalculée, les remplissages paraissent donc trop serrés et raides et devront peut-être être redigitalisés.</translation>
    </message>
    <message>
        <source>Up to %1 % larger or smaller, fills keep a density close to the design&apos;s.</source>
        <translation>Jusqu’à %1&#xa0;% d’agrandissement ou de réduction, les remplissages gardent une densité proche de celle du motif.</translation>
    </message>
</context>
<context>
    <name>SewOut</name>
    <message>
        <source>Stitch %1 of %2</source>
        <translation>Point %1 sur %2</translation>
    </message>
    <message>
        <source> · thread %1 of %2 (%3)</source>
        <translation> · fil %1 sur %2 (%3)</translation>
    </message>
    <message>
        <source> · %1 of %2 trims</source>
        <translation> · coupe %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SewOutBar</name>
    <message>
        <source>Sew Out</source>
        <translation>Simulation de broderie</translation>
    </message>
    <message>
        <source> Speed </source>
        <translation> Vitesse </translation>
    </message>
    <message>
        <source>Stitches per second</source>
        <translation>Points par seconde</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source> %1 st/s</source>
        <translation> %1 pts/s</translation>
    </message>
    <message>
        <source>Position in the design</source>
        <translation>Position dans le motif</translation>
    </message>
    <message>
        <source>%1 stitches per second</source>
        <translation>%1 points par seconde</translation>
    </message>
</context>
<context>
    <name>ThreadListModel</name>
    <message>
        <source>Thread %1, colour %2</source>
        <translation>Fil %1, couleur %2</translation>
    </message>
    <message>
        <source>Thread %1: %2 (double-click to change its colour)</source>
        <translation>Fil %1&#xa0;: %2 (double-cliquez pour changer sa couleur)</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Catalog No.</source>
        <translation>N° de catalogue</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>Longueur (mm)</translation>
    </message>
</context>
<context>
    <name>Toolbars</name>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Edit Modes</source>
        <translation>Modes d’édition</translation>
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
        <translation>Fil</translation>
    </message>
    <message>
        <source>Catalogue no.</source>
        <translation>N° de catalogue</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Template of %1 at actual size</source>
        <translation>Gabarit de %1 en taille réelle</translation>
    </message>
    <message>
        <source>Shown at %1 % of actual size</source>
        <translation>Affiché à %1&#xa0;% de la taille réelle</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 × %2&#xa0;mm</translation>
    </message>
    <message>
        <source>Colour changes</source>
        <translation>Changements de couleur</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Coupes de fil</translation>
    </message>
    <message>
        <source>Sewing time</source>
        <translation>Durée de broderie</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>%1 stitches at %2 a minute, %3 colour changes at %4 s and %5 trims at %6 s each</source>
        <translation>%1 points à %2 par minute, %3 changements de couleur à %4&#xa0;s et %5 coupes à %6&#xa0;s chacun</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1&#xa0;m</translation>
    </message>
    <message>
        <source>Worksheet: %1</source>
        <translation>Fiche de broderie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>moins d’une minute</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1&#xa0;h&#xa0;%2</translation>
    </message>
</context>
</TS>
