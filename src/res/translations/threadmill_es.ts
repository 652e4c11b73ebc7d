<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>The command could not be completed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Threadmill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh, Yeah!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmbroideryDoc</name>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: analysis not written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarging pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reducing pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stitches selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 stitch selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n stitches selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no design to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 180 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate %1 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned by %1 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resized to %1 x %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Stitch to Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Same Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Same Colors saved no colour change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Same Colors saved 1 colour change</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Merge Same Colors saved %n colour changes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Short Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed 1 stitch shorter than %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Removed %n stitches shorter than %1 mm</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Move Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmbroideryView</name>
    <message>
        <source>Add Lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design drawn to scale in its thread colours. Left and Right step the current stitch, Insert adds a midpoint, Delete deletes the stitch, Escape clears the selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A design that fits the page is printed at actual size. A larger one:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to the page (the scale is printed under it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual size over several pages, overlapping, with marks to line them up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger designs: fit to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger designs: actual size over several pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: the printer %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete stitch  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Jump Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Normal Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> stitches a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing &amp;speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;template: the design at actual size with the hoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the worksheet failed: the printer %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF at actual size (*.pdf)|*.pdf||</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be exported: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLetterDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Stitch Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin Stitch Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlay Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Running Threads:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preserve Details (Can result in some short stitches)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin Width (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Stitch Length (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proprtional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin Length (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Jumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Angle (degrees):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Spacing (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Stitch Length (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin Density (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull Compensation (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlay (fill and satin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill and satin letters are tied in and off, and trimmed from one letter to the next when they are more than 2 mm apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running stitch length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position X (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Y (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill angle (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill row spacing (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill stitch length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin density (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin pull compensation (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Use a longer running stitch, fewer running threads or a smaller size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Use a wider row spacing, a longer fill stitch or a smaller size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Use a wider satin density or a smaller size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a running stitch length greater than 0 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running stitch length must be greater than 0 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a row spacing greater than 0 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row spacing must be greater than 0 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a fill stitch length above 0 mm and at most 7 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fill stitch length must be above 0 mm and at most 7 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a satin density greater than 0 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satin density must be greater than 0 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a pull compensation from 0 to 2 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pull compensation must be from 0 to 2 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Strikeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate by Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Angle (counter-clockwise; negative turns clockwise):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Short Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove stitches shorter than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CThreadList</name>
    <message>
        <source>Thread list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sew &amp;Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sew &amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge Same Colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CThreadmillApp</name>
    <message>
        <source>Cancelled loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoop: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>100 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold a ruler against the screen and change the length of the bar until it measures 100 mm. Zoom to Actual Size then shows designs at their real size; printing is not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Screen&apos;s Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 pixels per inch)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Library...	Ctrl+Shift+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse, search and convert the designs of a folder
Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document using current options
Quick Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the design with its threads, sizes and sewing time to sew from
Print Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture of the design as PNG, SVG or PDF
Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every entry of the design
Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;None	Ctrl+Shift+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the selection
Select None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Design Scale, undoing an Enlarge by 20%
Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge Design Scale by 20%
Enlarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points Mode
Points Mode: Select and edit points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines Mode
Lines Mode: Select and edit lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT Mode
Select Mode: Select area or individual things.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOVE Mode
Move Mode: Move selected things.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT Mode
Insert Mode: Insert stitches at current edit point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE Mode
Delete Mode: Delete stitches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Lettering
Add Lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the messages for this pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In
Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out
Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit
Zoom to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Selection
Zoom to Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Actual Size
Zoom 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Actual Size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match actual size to a ruler held against the screen
Calibrate Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Jump Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Jump Stitches
Display Jump Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Realistic Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the threads as they look sewn: real width, shaded, without jumps
Realistic Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fabric Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the colour of the fabric under the design
Fabric Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Mar&amp;ks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a small mark where the machine cuts the thread
Trim Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the design&apos;s messages over it
Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About threadmill...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for clicked buttons, menus and windows
Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hread List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the list of threads
Thread List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop reading the design being opened
Cancel Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center &amp;Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the design so that it sits in the middle of the hoop
Center Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show no hoop
No Hoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 x 100 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a 100 x 100 mm hoop
Hoop 100 x 100 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>130 x 180 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a 130 x 180 mm hoop
Hoop 130 x 180 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150 x 240 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a 150 x 240 mm hoop
Hoop 150 x 240 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>160 x 260 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a 160 x 260 mm hoop
Hoop 160 x 260 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 x 200 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a 200 x 200 mm hoop
Hoop 200 x 200 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 x 300 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a 200 x 300 mm hoop
Hoop 200 x 300 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360 x 200 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a 360 x 200 mm hoop
Hoop 360 x 200 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a hoop of the width and height you give
Custom Hoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Left	Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the design (or the selection) a quarter turn to the left
Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Right	Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the design (or the selection) a quarter turn to the right
Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the design (or the selection) upside down
Rotate 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate by &amp;Angle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the design (or the selection) by an angle you give
Rotate by Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror &amp;Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the left and right of the design (or the selection)
Mirror Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror &amp;Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the top and bottom of the design (or the selection)
Mirror Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resi&amp;ze...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the design (or the selection) to a percentage or an exact size
Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate to &amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the design a quarter so that it fits the hoop
Rotate to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Stitch to &amp;Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the design so that its first stitch is where the machine starts
First Stitch to Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge Same Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sew blocks of the same thread together where no block between them overlaps
Merge Same Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;Short Stitches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join stitches shorter than a length you give into the next ones
Remove Short Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;w Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch the design sew itself, stitch by stitch
Sew Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or pause the sew-out
Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One stitch back
Stitch Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One stitch forward
Stitch Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the end of the previous colour block
Previous Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On to the end of this colour block
Next Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Unsewn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the stitches not sewn yet instead of showing them faint
Hide Unsewn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause at Color Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause at the end of every colour block
Pause at Color Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Embroidery
Embroidery
Tajima Files (*.dst)
.dst
DST
Embroidery DST Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Embroidery CSV

Excel Embroidery Files(*.csv)
.csv
CSV
Embroidery CSV Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %1 x %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale: %1 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening %1 file for read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening %1 file for write:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing %1 file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: design does not fit a %1 file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: design too large for an %1 file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Unknown file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Unknwon file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 format requires spliting long stitch #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No design loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the design is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the opening was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lettering settings are out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lettering would need about %1 stitches; at most %2 are made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) fits the %3 x %4 mm hoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop as it lies; Edit &gt; Rotate to Fit turns it to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) lies partly outside the %3 x %4 mm hoop; Edit &gt; Center Design moves it in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the design is too large for a PDF page at actual size (%1 x %2 mm; a page is at most 5,080 mm on a side)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory for a %1 x %1 picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Embroidery Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoopDialog</name>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Hoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>%1 · damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 x %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 colours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1; stitches not decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 stitches · %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the designs of another folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop reading the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fits &amp;hoop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;titches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 design</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 designs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Converting %1 designs to %2...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Convert To %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %2 designs to %3 in %4.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Stopped before %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>H&amp;oop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate and &amp;Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed at %1 % of actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2 (row %3, column %4) at actual size; the pages overlap by %5 mm: line them up by the marks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 stitches</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Resize Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now %1 x %2 mm. Resizing keeps the stitch count: the stitches move apart or together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep proportions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does to the stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New size: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest stitch: %1, shortest: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer than %1 mm (written as jumps): %2 (before: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorter than %1 mm (many machines skip them): %2 (before: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stitches to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 % larger or smaller: the density is not recalculated, so fills look sparse and may need digitizing again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 % larger or smaller: the density is not recalculated, so fills look crowded and stiff and may need digitizing again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to %1 % larger or smaller, fills keep a density close to the design&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SewOut</name>
    <message>
        <source>Stitch %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · thread %1 of %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1 of %2 trims</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SewOutBar</name>
    <message>
        <source>Sew Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Speed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 st/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in the design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stitches per second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThreadListModel</name>
    <message>
        <source>Thread %1, colour %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread %1: %2 (double-click to change its colour)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbars</name>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template of %1 at actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown at %1 % of actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stitches at %2 a minute, %3 colour changes at %4 s and %5 trims at %6 s each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
