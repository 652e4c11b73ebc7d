<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>The command could not be completed: %1.</source>
        <translation>No se pudo completar la orden: %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Threadmill</source>
        <translation>Acerca de Threadmill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Oh, Yeah!</source>
        <translation>¡Oh, sí!</translation>
    </message>
</context>
<context>
    <name>CEmbroideryDoc</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Calculating Statistics.</source>
        <translation>Calculando estadísticas.</translation>
    </message>
    <message>
        <source>Running analysis</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>Wrote file %1</source>
        <translation>Archivo %1 escrito</translation>
    </message>
    <message>
        <source>Error: analysis not written to %1: %2</source>
        <translation>Error: no se escribió el análisis en %1: %2</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Enlarging pattern.</source>
        <translation>Ampliando el diseño.</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Reducing pattern.</source>
        <translation>Reduciendo el diseño.</translation>
    </message>
    <message>
        <source>No stitches selected</source>
        <translation>Ninguna puntada seleccionada</translation>
    </message>
    <message>
        <source>1 stitch selected</source>
        <translation>1 puntada seleccionada</translation>
    </message>
    <message numerus="yes">
        <source>%n stitches selected</source>
        <translation>
            <numerusform>%n puntada seleccionada</numerusform>
            <numerusform>%n puntadas seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>The clipboard holds no design to paste</source>
        <translation>El portapapeles no contiene ningún diseño que pegar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Center Design</source>
        <translation>Centrar diseño</translation>
    </message>
    <message>
        <source>Change Thread</source>
        <translation>Cambiar hilo</translation>
    </message>
    <message>
        <source>Thread %1: %2</source>
        <translation>Hilo %1: %2</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate 180 Degrees</source>
        <translation>Girar 180°</translation>
    </message>
    <message>
        <source>Rotate %1 Degrees</source>
        <translation>Girar %1°</translation>
    </message>
    <message>
        <source>Turned by %1 degrees</source>
        <translation>Girado %1°</translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Resized to %1 x %2 mm</source>
        <translation>Tamaño cambiado a %1 × %2 mm</translation>
    </message>
    <message>
        <source>First Stitch to Origin</source>
        <translation>Primera puntada al origen</translation>
    </message>
    <message>
        <source>Rotate to Fit</source>
        <translation>Girar para encajar</translation>
    </message>
    <message>
        <source>Merge Same Colors</source>
        <translation>Fusionar colores iguales</translation>
    </message>
    <message>
        <source>Merge Same Colors saved no colour change</source>
        <translation>Fusionar colores iguales: no se ahorró ningún cambio de color</translation>
    </message>
    <message>
        <source>Merge Same Colors saved 1 colour change</source>
        <translation>Fusionar colores iguales: se ahorró 1 cambio de color</translation>
    </message>
    <message numerus="yes">
        <source>Merge Same Colors saved %n colour changes</source>
        <translation>
            <numerusform>Fusionar colores iguales: se ahorró %n cambio de color</numerusform>
            <numerusform>Fusionar colores iguales: se ahorraron %n cambios de color</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Short Stitches</source>
        <translation>Quitar puntadas cortas</translation>
    </message>
    <message>
        <source>Removed 1 stitch shorter than %1 mm</source>
        <translation>Se quitó 1 puntada de menos de %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n stitches shorter than %1 mm</source>
        <translation>
            <numerusform>Se quitó %n puntada de menos de %1 mm</numerusform>
            <numerusform>Se quitaron %n puntadas de menos de %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Block</source>
        <translation>Mover bloque</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Borrar bloque</translation>
    </message>
</context>
<context>
    <name>CEmbroideryView</name>
    <message>
        <source>Add Lettering</source>
        <translation>Añadir letras</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>The design drawn to scale in its thread colours. Left and Right step the current stitch, Insert adds a midpoint, Delete deletes the stitch, Escape clears the selection.</source>
        <translation>El diseño a escala con los colores de sus hilos. Izquierda y Derecha cambian la puntada actual, Insert añade un punto medio, Supr borra la puntada y Esc quita la selección.</translation>
    </message>
    <message>
        <source>No hoop</source>
        <translation>Sin bastidor</translation>
    </message>
    <message>
        <source>A design that fits the page is printed at actual size. A larger one:</source>
        <translation>Un diseño que cabe en la página se imprime a tamaño real. Uno mayor:</translation>
    </message>
    <message>
        <source>&amp;Fit to the page (the scale is printed under it)</source>
        <translation>&amp;Ajustado a la página (la escala se imprime debajo)</translation>
    </message>
    <message>
        <source>&amp;Actual size over several pages, overlapping, with marks to line them up</source>
        <translation>A tamaño &amp;real en varias páginas superpuestas, con marcas para alinearlas</translation>
    </message>
    <message>
        <source>Larger designs: fit to the page</source>
        <translation>Diseños mayores: ajustados a la página</translation>
    </message>
    <message>
        <source>Larger designs: actual size over several pages</source>
        <translation>Diseños mayores: tamaño real en varias páginas</translation>
    </message>
    <message>
        <source>Printing failed: the printer %1 could not be opened.</source>
        <translation>Error al imprimir: no se pudo abrir la impresora %1.</translation>
    </message>
    <message>
        <source>Delete stitch  %1</source>
        <translation>Borrar puntada %1</translation>
    </message>
    <message>
        <source>Delete Stitches</source>
        <translation>Borrar puntadas</translation>
    </message>
    <message>
        <source>Delete Stitch</source>
        <translation>Borrar puntada</translation>
    </message>
    <message>
        <source>Insert Stitch</source>
        <translation>Insertar puntada</translation>
    </message>
    <message>
        <source>Move Stitch</source>
        <translation>Mover puntada</translation>
    </message>
    <message>
        <source>Move Stitches</source>
        <translation>Mover puntadas</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>&amp;Borrar punto</translation>
    </message>
    <message>
        <source>Convert to Jump Stitch</source>
        <translation>Convertir en &amp;salto</translation>
    </message>
    <message>
        <source>Convert to Normal Stitch</source>
        <translation>Convertir en puntada &amp;normal</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Cambiar &amp;color</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de trabajo</translation>
    </message>
    <message>
        <source> stitches a minute</source>
        <translation> puntadas por minuto</translation>
    </message>
    <message>
        <source>Sewing speed</source>
        <translation>Velocidad de bordado</translation>
    </message>
    <message>
        <source>Sewing &amp;speed:</source>
        <translation>&amp;Velocidad de bordado:</translation>
    </message>
    <message>
        <source>Add a &amp;template: the design at actual size with the hoop</source>
        <translation>Añadir una &amp;plantilla: el diseño a tamaño real con el bastidor</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <translation>Imprimir hoja de trabajo</translation>
    </message>
    <message>
        <source>Printing the worksheet failed: the printer %1 could not be opened.</source>
        <translation>Error al imprimir la hoja de trabajo: no se pudo abrir la impresora %1.</translation>
    </message>
    <message>
        <source>PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF at actual size (*.pdf)|*.pdf||</source>
        <translation>Imagen PNG (*.png)|*.png|Dibujo SVG (*.svg)|*.svg|PDF a tamaño real (*.pdf)|*.pdf||</translation>
    </message>
    <message>
        <source>%1 could not be exported: %2.</source>
        <translation>No se pudo exportar %1: %2.</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
</context>
<context>
    <name>CLetterDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Enter Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Running Stitch Outline</source>
        <translation>Contorno en pespunte</translation>
    </message>
    <message>
        <source>Fill Stitch</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Width (mm):</source>
        <translation>Ancho (mm):</translation>
    </message>
    <message>
        <source>Satin Stitch Outline</source>
        <translation>Contorno en satén</translation>
    </message>
    <message>
        <source>Underlay Stitches</source>
        <translation>Refuerzo</translation>
    </message>
    <message>
        <source># Running Threads:</source>
        <translation>N.º de pasadas:</translation>
    </message>
    <message>
        <source>Preserve Details (Can result in some short stitches)</source>
        <translation>Conservar detalles (puede dar puntadas cortas)</translation>
    </message>
    <message>
        <source>Satin Width (mm):</source>
        <translation>Ancho satén (mm):</translation>
    </message>
    <message>
        <source>Height (mm):</source>
        <translation>Alto (mm):</translation>
    </message>
    <message>
        <source>Running Stitch Length (mm):</source>
        <translation>Largo de puntada (mm):</translation>
    </message>
    <message>
        <source>Proprtional</source>
        <translation>Proporcional</translation>
    </message>
    <message>
        <source>Satin Length (mm):</source>
        <translation>Largo satén (mm):</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Show Stitches</source>
        <translation>Ver puntadas</translation>
    </message>
    <message>
        <source>Show Jumps</source>
        <translation>Ver saltos</translation>
    </message>
    <message>
        <source>Display Actual Size</source>
        <translation>Tamaño real</translation>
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
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Tipo de puntada</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill Angle (degrees):</source>
        <translation>Ángulo de relleno (°):</translation>
    </message>
    <message>
        <source>Row Spacing (mm):</source>
        <translation>Separación de hileras (mm):</translation>
    </message>
    <message>
        <source>Fill Stitch Length (mm):</source>
        <translation>Largo de puntada (mm):</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satén</translation>
    </message>
    <message>
        <source>Satin Density (mm):</source>
        <translation>Densidad del satén (mm):</translation>
    </message>
    <message>
        <source>Pull Compensation (mm):</source>
        <translation>Compensación de tirón (mm):</translation>
    </message>
    <message>
        <source>Underlay (fill and satin)</source>
        <translation>Refuerzo (relleno y satén)</translation>
    </message>
    <message>
        <source>Fill and satin letters are tied in and off, and trimmed from one letter to the next when they are more than 2 mm apart.</source>
        <translation>Las letras de relleno y satén se rematan al empezar y al acabar, y el hilo se corta entre letras separadas más de 2 mm.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Running threads</source>
        <translation>Número de pasadas</translation>
    </message>
    <message>
        <source>Running stitch length (mm)</source>
        <translation>Largo de la puntada recta (mm)</translation>
    </message>
    <message>
        <source>Satin width (mm)</source>
        <translation>Ancho del satén (mm)</translation>
    </message>
    <message>
        <source>Satin length (mm)</source>
        <translation>Largo del satén (mm)</translation>
    </message>
    <message>
        <source>Position X (mm)</source>
        <translation>Posición X (mm)</translation>
    </message>
    <message>
        <source>Position Y (mm)</source>
        <translation>Posición Y (mm)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <source>Fill angle (degrees)</source>
        <translation>Ángulo de relleno (grados)</translation>
    </message>
    <message>
        <source>Fill row spacing (mm)</source>
        <translation>Separación de hileras del relleno (mm)</translation>
    </message>
    <message>
        <source>Fill stitch length (mm)</source>
        <translation>Largo de la puntada de relleno (mm)</translation>
    </message>
    <message>
        <source>Satin density (mm)</source>
        <translation>Densidad del satén (mm)</translation>
    </message>
    <message>
        <source>Satin pull compensation (mm)</source>
        <translation>Compensación de tirón del satén (mm)</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>Enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <source> Use a longer running stitch, fewer running threads or a smaller size.</source>
        <translation> Use una puntada recta más larga, menos pasadas o un tamaño menor.</translation>
    </message>
    <message>
        <source> Use a wider row spacing, a longer fill stitch or a smaller size.</source>
        <translation> Use una separación de hileras mayor, una puntada de relleno más larga o un tamaño menor.</translation>
    </message>
    <message>
        <source> Use a wider satin density or a smaller size.</source>
        <translation> Use una densidad de satén más abierta o un tamaño menor.</translation>
    </message>
    <message>
        <source>Enter a running stitch length greater than 0 mm.</source>
        <translation>Escriba un largo de puntada recta mayor que 0 mm.</translation>
    </message>
    <message>
        <source>The running stitch length must be greater than 0 mm.</source>
        <translation>El largo de la puntada recta debe ser mayor que 0 mm.</translation>
    </message>
    <message>
        <source>Enter a row spacing greater than 0 mm.</source>
        <translation>Escriba una separación de hileras mayor que 0 mm.</translation>
    </message>
    <message>
        <source>The row spacing must be greater than 0 mm.</source>
        <translation>La separación de hileras debe ser mayor que 0 mm.</translation>
    </message>
    <message>
        <source>Enter a fill stitch length above 0 mm and at most 7 mm.</source>
        <translation>Escriba un largo de puntada de relleno mayor que 0 mm y de 7 mm como máximo.</translation>
    </message>
    <message>
        <source>The fill stitch length must be above 0 mm and at most 7 mm.</source>
        <translation>El largo de la puntada de relleno debe ser mayor que 0 mm y de 7 mm como máximo.</translation>
    </message>
    <message>
        <source>Enter a satin density greater than 0 mm.</source>
        <translation>Escriba una densidad de satén mayor que 0 mm.</translation>
    </message>
    <message>
        <source>The satin density must be greater than 0 mm.</source>
        <translation>La densidad del satén debe ser mayor que 0 mm.</translation>
    </message>
    <message>
        <source>Enter a pull compensation from 0 to 2 mm.</source>
        <translation>Escriba una compensación de tirón de 0 a 2 mm.</translation>
    </message>
    <message>
        <source>The pull compensation must be from 0 to 2 mm.</source>
        <translation>La compensación de tirón debe estar entre 0 y 2 mm.</translation>
    </message>
    <message>
        <source>, Bold</source>
        <translation>, negrita</translation>
    </message>
    <message>
        <source>, Italic</source>
        <translation>, cursiva</translation>
    </message>
    <message>
        <source>, Underline</source>
        <translation>, subrayado</translation>
    </message>
    <message>
        <source>, Strikeout</source>
        <translation>, tachado</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Letras</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Reading the design</source>
        <translation>Leyendo el archivo de bordado</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Thread List</source>
        <translation>Lista de hilos</translation>
    </message>
    <message>
        <source>Rotate by Angle</source>
        <translation>Girar un ángulo</translation>
    </message>
    <message>
        <source>&amp;Angle (counter-clockwise; negative turns clockwise):</source>
        <translation>Á&amp;ngulo (antihorario; negativo gira en sentido horario):</translation>
    </message>
    <message>
        <source>Remove Short Stitches</source>
        <translation>Quitar puntadas cortas</translation>
    </message>
    <message>
        <source>&amp;Remove stitches shorter than:</source>
        <translation>&amp;Quitar las puntadas más cortas que:</translation>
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
        <translation>Lista de hilos</translation>
    </message>
    <message>
        <source>Change Color...</source>
        <translation>Cambiar &amp;color...</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>&amp;Editar descripción</translation>
    </message>
    <message>
        <source>Select Stitches</source>
        <translation>&amp;Seleccionar puntadas</translation>
    </message>
    <message>
        <source>Sew &amp;Earlier</source>
        <translation>Bordar &amp;antes</translation>
    </message>
    <message>
        <source>Sew &amp;Later</source>
        <translation>Bordar &amp;después</translation>
    </message>
    <message>
        <source>&amp;Delete Block</source>
        <translation>&amp;Borrar bloque</translation>
    </message>
    <message>
        <source>&amp;Merge Same Colors</source>
        <translation>&amp;Fusionar colores iguales</translation>
    </message>
</context>
<context>
    <name>CThreadmillApp</name>
    <message>
        <source>Cancelled loading %1</source>
        <translation>Carga de %1 cancelada</translation>
    </message>
    <message>
        <source>No hoop</source>
        <translation>Sin bastidor</translation>
    </message>
    <message>
        <source>Hoop: %1</source>
        <translation>Bastidor: %1</translation>
    </message>
    <message>
        <source>Fabric Color</source>
        <translation>Color de la tela</translation>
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
        <translation>Calibrar tamaño real</translation>
    </message>
    <message>
        <source>Hold a ruler against the screen and change the length of the bar until it measures 100 mm. Zoom to Actual Size then shows designs at their real size; printing is not affected.</source>
        <translation>Sostenga una regla contra la pantalla y cambie la longitud de la barra hasta que mida 100 mm. «Tamaño real» mostrará entonces los diseños a su tamaño verdadero; la impresión no cambia.</translation>
    </message>
    <message>
        <source>Bar to measure</source>
        <translation>Barra para medir</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>Use the Screen&apos;s Value</source>
        <translation>Usar el valor de la pantalla</translation>
    </message>
    <message>
        <source>Bar length:</source>
        <translation>Longitud de la barra:</translation>
    </message>
    <message>
        <source>(%1 pixels per inch)</source>
        <translation>(%1 píxeles por pulgada)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crear un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir un archivo de bordado existente
Abrir</translation>
    </message>
    <message>
        <source>&amp;Library...	Ctrl+Shift+L</source>
        <translation>&amp;Biblioteca...	Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Browse, search and convert the designs of a folder
Library</source>
        <translation>Explorar, buscar y convertir los diseños de una carpeta
Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Cerrar el documento activo
Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>G&amp;uardar como...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guardar el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the active document using current options
Quick Print</source>
        <translation>Imprimir el documento activo con las opciones actuales
Impresión rápida</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostrar las páginas completas
Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print &amp;Worksheet...</source>
        <translation>Imprimir &amp;hoja de trabajo...</translation>
    </message>
    <message>
        <source>Print the design with its threads, sizes and sewing time to sew from
Print Worksheet</source>
        <translation>Imprimir el diseño con sus hilos, medidas y tiempo de bordado para bordar con ella
Imprimir hoja de trabajo</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Save a picture of the design as PNG, SVG or PDF
Export</source>
        <translation>Guardar una imagen del diseño en PNG, SVG o PDF
Exportar</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configu&amp;rar impresión...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambiar la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Salir de la aplicación; pregunta si guardar los documentos
Salir</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshacer la última acción
Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rehacer la acción deshecha
Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Cortar la selección y ponerla en el portapapeles
Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copiar la selección al portapapeles
Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insertar el contenido del portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Seleccionar t&amp;odo	Ctrl+A</translation>
    </message>
    <message>
        <source>Select every entry of the design
Select All</source>
        <translation>Seleccionar todas las puntadas del diseño
Seleccionar todo</translation>
    </message>
    <message>
        <source>Select &amp;None	Ctrl+Shift+A</source>
        <translation>Seleccionar &amp;nada	Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Clear the selection
Select None</source>
        <translation>Quitar la selección
Seleccionar nada</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>R&amp;educir</translation>
    </message>
    <message>
        <source>Reduce Design Scale, undoing an Enlarge by 20%
Reduce</source>
        <translation>Reducir la escala del diseño, deshaciendo una ampliación del 20 %
Reducir</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Enlarge Design Scale by 20%
Enlarge</source>
        <translation>Ampliar la escala del diseño un 20 %
Ampliar</translation>
    </message>
    <message>
        <source>Points Mode</source>
        <translation>Modo p&amp;untos</translation>
    </message>
    <message>
        <source>Points Mode
Points Mode: Select and edit points.</source>
        <translation>Modo puntos
Modo puntos: seleccionar y editar puntos.</translation>
    </message>
    <message>
        <source>Lines Mode</source>
        <translation>Modo &amp;líneas</translation>
    </message>
    <message>
        <source>Lines Mode
Lines Mode: Select and edit lines.</source>
        <translation>Modo líneas
Modo líneas: seleccionar y editar líneas.</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Modo &amp;selección</translation>
    </message>
    <message>
        <source>SELECT Mode
Select Mode: Select area or individual things.</source>
        <translation>Modo SELECCIÓN
Modo selección: seleccionar una zona o elementos sueltos.</translation>
    </message>
    <message>
        <source>Move Mode</source>
        <translation>Modo mo&amp;ver</translation>
    </message>
    <message>
        <source>MOVE Mode
Move Mode: Move selected things.</source>
        <translation>Modo MOVER
Modo mover: mover lo seleccionado.</translation>
    </message>
    <message>
        <source>Insert Mode</source>
        <translation>Modo &amp;insertar</translation>
    </message>
    <message>
        <source>INSERT Mode
Insert Mode: Insert stitches at current edit point.</source>
        <translation>Modo INSERTAR
Modo insertar: insertar puntadas en el punto de edición actual.</translation>
    </message>
    <message>
        <source>Delete Mode</source>
        <translation>Modo &amp;borrar</translation>
    </message>
    <message>
        <source>DELETE Mode
Delete Mode: Delete stitches.</source>
        <translation>Modo BORRAR
Modo borrar: borrar puntadas.</translation>
    </message>
    <message>
        <source>Add Lettering</source>
        <translation>Añadir letras</translation>
    </message>
    <message>
        <source>Add Lettering
Add Lettering</source>
        <translation>Añadir letras
Añadir letras</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de herram&amp;ientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar u ocultar la barra de herramientas
Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>&amp;Clear Text</source>
        <translation>Borrar te&amp;xto</translation>
    </message>
    <message>
        <source>Clears the messages for this pattern</source>
        <translation>Borra los mensajes de este diseño</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estad&amp;ísticas</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>A&amp;nalizar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ac&amp;ercar</translation>
    </message>
    <message>
        <source>Zoom In
Zoom In</source>
        <translation>Acercar
Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>&amp;Alejar</translation>
    </message>
    <message>
        <source>Zoom Out
Zoom Out</source>
        <translation>Alejar
Alejar</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>Zoom to Fit
Zoom to Fit</source>
        <translation>Ajustar a la ventana
Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom to Selection</source>
        <translation>&amp;Zoom a la selección</translation>
    </message>
    <message>
        <source>Zoom to Selection
Zoom to Selection</source>
        <translation>Zoom a la selección
Zoom a la selección</translation>
    </message>
    <message>
        <source>Zoom to Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Zoom to Actual Size
Zoom 1:1</source>
        <translation>Mostrar a tamaño real
Zoom 1:1</translation>
    </message>
    <message>
        <source>Calibrate Actual Size...</source>
        <translation>Ca&amp;librar tamaño real...</translation>
    </message>
    <message>
        <source>Match actual size to a ruler held against the screen
Calibrate Actual Size</source>
        <translation>Ajustar el tamaño real con una regla sobre la pantalla
Calibrar tamaño real</translation>
    </message>
    <message>
        <source>Display Jump Stitches</source>
        <translation>&amp;Mostrar saltos</translation>
    </message>
    <message>
        <source>Display Jump Stitches
Display Jump Stitches</source>
        <translation>Mostrar los saltos
Mostrar saltos</translation>
    </message>
    <message>
        <source>&amp;Realistic Threads</source>
        <translation>Hilos &amp;realistas</translation>
    </message>
    <message>
        <source>Show the threads as they look sewn: real width, shaded, without jumps
Realistic Threads</source>
        <translation>Mostrar los hilos como quedan bordados: ancho real, sombreados y sin saltos
Hilos realistas</translation>
    </message>
    <message>
        <source>&amp;Fabric Color...</source>
        <translation>&amp;Color de la tela...</translation>
    </message>
    <message>
        <source>Choose the colour of the fabric under the design
Fabric Color</source>
        <translation>Elegir el color de la tela bajo el diseño
Color de la tela</translation>
    </message>
    <message>
        <source>Trim Mar&amp;ks</source>
        <translation>Marcas de c&amp;orte</translation>
    </message>
    <message>
        <source>Show a small mark where the machine cuts the thread
Trim Marks</source>
        <translation>Mostrar una pequeña marca donde la máquina corta el hilo
Marcas de corte</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>Mensa&amp;jes</translation>
    </message>
    <message>
        <source>Show the design&apos;s messages over it
Messages</source>
        <translation>Mostrar los mensajes del diseño sobre él
Mensajes</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Abrir otra ventana para el documento activo
Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Organizar las ventanas en cascada
Cascada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Organizar las ventanas en mosaico
Mosaico</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Organizar &amp;iconos</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Organizar los iconos en la parte inferior de la ventana
Organizar iconos</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Dividir la ventana activa en paneles
Dividir</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Pasar al panel siguiente
Panel siguiente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Volver al panel anterior
Panel anterior</translation>
    </message>
    <message>
        <source>&amp;About threadmill...</source>
        <translation>&amp;Acerca de threadmill...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar la información del programa, su versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Display help for clicked buttons, menus and windows
Help</source>
        <translation>Mostrar ayuda sobre los botones, menús y ventanas en que se pulse
Ayuda</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Mostrar ayuda sobre la tarea o la orden actual
Ayuda</translation>
    </message>
    <message>
        <source>T&amp;hread List</source>
        <translation>Lista de &amp;hilos</translation>
    </message>
    <message>
        <source>Show or hide the list of threads
Thread List</source>
        <translation>Mostrar u ocultar la lista de hilos
Lista de hilos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop reading the design being opened
Cancel Opening</source>
        <translation>Detener la lectura del archivo de bordado que se está abriendo
Cancelar apertura</translation>
    </message>
    <message>
        <source>Center &amp;Design</source>
        <translation>Centr&amp;ar diseño</translation>
    </message>
    <message>
        <source>Move the design so that it sits in the middle of the hoop
Center Design</source>
        <translation>Mover el diseño al centro del bastidor
Centrar diseño</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>Show no hoop
No Hoop</source>
        <translation>No mostrar ningún bastidor
Sin bastidor</translation>
    </message>
    <message>
        <source>100 x 100 mm</source>
        <translation>100 × 100 mm</translation>
    </message>
    <message>
        <source>Show a 100 x 100 mm hoop
Hoop 100 x 100 mm</source>
        <translation>Mostrar un bastidor de 100 × 100 mm
Bastidor de 100 × 100 mm</translation>
    </message>
    <message>
        <source>130 x 180 mm</source>
        <translation>130 × 180 mm</translation>
    </message>
    <message>
        <source>Show a 130 x 180 mm hoop
Hoop 130 x 180 mm</source>
        <translation>Mostrar un bastidor de 130 × 180 mm
Bastidor de 130 × 180 mm</translation>
    </message>
    <message>
        <source>150 x 240 mm</source>
        <translation>150 × 240 mm</translation>
    </message>
    <message>
        <source>Show a 150 x 240 mm hoop
Hoop 150 x 240 mm</source>
        <translation>Mostrar un bastidor de 150 × 240 mm
Bastidor de 150 × 240 mm</translation>
    </message>
    <message>
        <source>160 x 260 mm</source>
        <translation>160 × 260 mm</translation>
    </message>
    <message>
        <source>Show a 160 x 260 mm hoop
Hoop 160 x 260 mm</source>
        <translation>Mostrar un bastidor de 160 × 260 mm
Bastidor de 160 × 260 mm</translation>
    </message>
    <message>
        <source>200 x 200 mm</source>
        <translation>200 × 200 mm</translation>
    </message>
    <message>
        <source>Show a 200 x 200 mm hoop
Hoop 200 x 200 mm</source>
        <translation>Mostrar un bastidor de 200 × 200 mm
Bastidor de 200 × 200 mm</translation>
    </message>
    <message>
        <source>200 x 300 mm</source>
        <translation>200 × 300 mm</translation>
    </message>
    <message>
        <source>Show a 200 x 300 mm hoop
Hoop 200 x 300 mm</source>
        <translation>Mostrar un bastidor de 200 × 300 mm
Bastidor de 200 × 300 mm</translation>
    </message>
    <message>
        <source>360 x 200 mm</source>
        <translation>360 × 200 mm</translation>
    </message>
    <message>
        <source>Show a 360 x 200 mm hoop
Hoop 360 x 200 mm</source>
        <translation>Mostrar un bastidor de 360 × 200 mm
Bastidor de 360 × 200 mm</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>Show a hoop of the width and height you give
Custom Hoop</source>
        <translation>Mostrar un bastidor del ancho y alto que indique
Bastidor personalizado</translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Left	Ctrl+L</source>
        <translation>Girar 90° a la &amp;izquierda	Ctrl+L</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) a quarter turn to the left
Rotate Left</source>
        <translation>Girar el diseño (o la selección) un cuarto de vuelta a la izquierda
Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Right	Ctrl+R</source>
        <translation>Girar 90° a la &amp;derecha	Ctrl+R</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) a quarter turn to the right
Rotate Right</source>
        <translation>Girar el diseño (o la selección) un cuarto de vuelta a la derecha
Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Girar &amp;180°</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) upside down
Rotate 180</source>
        <translation>Poner el diseño (o la selección) boca abajo
Girar 180°</translation>
    </message>
    <message>
        <source>Rotate by &amp;Angle...</source>
        <translation>Girar un á&amp;ngulo...</translation>
    </message>
    <message>
        <source>Turn the design (or the selection) by an angle you give
Rotate by Angle</source>
        <translation>Girar el diseño (o la selección) el ángulo que indique
Girar un ángulo</translation>
    </message>
    <message>
        <source>Mirror &amp;Horizontally</source>
        <translation>Reflejar &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Swap the left and right of the design (or the selection)
Mirror Horizontally</source>
        <translation>Intercambiar la izquierda y la derecha del diseño (o la selección)
Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Mirror &amp;Vertically</source>
        <translation>Reflejar &amp;verticalmente</translation>
    </message>
    <message>
        <source>Swap the top and bottom of the design (or the selection)
Mirror Vertically</source>
        <translation>Intercambiar la parte de arriba y la de abajo del diseño (o la selección)
Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Resi&amp;ze...</source>
        <translation>Cambiar tama&amp;ño...</translation>
    </message>
    <message>
        <source>Resize the design (or the selection) to a percentage or an exact size
Resize</source>
        <translation>Cambiar el tamaño del diseño (o la selección) en porcentaje o a una medida exacta
Cambiar tamaño</translation>
    </message>
    <message>
        <source>Rotate to &amp;Fit</source>
        <translation>Girar para enca&amp;jar</translation>
    </message>
    <message>
        <source>Turn the design a quarter so that it fits the hoop
Rotate to Fit</source>
        <translation>Girar el diseño un cuarto de vuelta para que quepa en el bastidor
Girar para encajar</translation>
    </message>
    <message>
        <source>First Stitch to &amp;Origin</source>
        <translation>Primera puntada al origen</translation>
    </message>
    <message>
        <source>Move the design so that its first stitch is where the machine starts
First Stitch to Origin</source>
        <translation>Mover el diseño para que su primera puntada esté donde empieza la máquina
Primera puntada al origen</translation>
    </message>
    <message>
        <source>&amp;Merge Same Colors</source>
        <translation>&amp;Fusionar colores iguales</translation>
    </message>
    <message>
        <source>Sew blocks of the same thread together where no block between them overlaps
Merge Same Colors</source>
        <translation>Bordar juntos los bloques del mismo hilo cuando ningún bloque intermedio se superpone
Fusionar colores iguales</translation>
    </message>
    <message>
        <source>Remove &amp;Short Stitches...</source>
        <translation>&amp;Quitar puntadas cortas...</translation>
    </message>
    <message>
        <source>Join stitches shorter than a length you give into the next ones
Remove Short Stitches</source>
        <translation>Unir las puntadas más cortas que la longitud indicada con las siguientes
Quitar puntadas cortas</translation>
    </message>
    <message>
        <source>Se&amp;w Out</source>
        <translation>Simulación de bor&amp;dado</translation>
    </message>
    <message>
        <source>Watch the design sew itself, stitch by stitch
Sew Out</source>
        <translation>Ver cómo se borda el diseño, puntada a puntada
Simulación de bordado</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play or pause the sew-out
Play / Pause</source>
        <translation>Reproducir o pausar la simulación
Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Stitch Back</source>
        <translation>Puntada atrás</translation>
    </message>
    <message>
        <source>One stitch back
Stitch Back</source>
        <translation>Una puntada atrás
Puntada atrás</translation>
    </message>
    <message>
        <source>Stitch Forward</source>
        <translation>Puntada adelante</translation>
    </message>
    <message>
        <source>One stitch forward
Stitch Forward</source>
        <translation>Una puntada adelante
Puntada adelante</translation>
    </message>
    <message>
        <source>Previous Color</source>
        <translation>Color anterior</translation>
    </message>
    <message>
        <source>Back to the end of the previous colour block
Previous Color</source>
        <translation>Volver al final del bloque de color anterior
Color anterior</translation>
    </message>
    <message>
        <source>Next Color</source>
        <translation>Color siguiente</translation>
    </message>
    <message>
        <source>On to the end of this colour block
Next Color</source>
        <translation>Avanzar hasta el final de este bloque de color
Color siguiente</translation>
    </message>
    <message>
        <source>Hide Unsewn</source>
        <translation>Ocultar lo no bordado</translation>
    </message>
    <message>
        <source>Hide the stitches not sewn yet instead of showing them faint
Hide Unsewn</source>
        <translation>Ocultar las puntadas aún no bordadas en vez de mostrarlas tenues
Ocultar lo no bordado</translation>
    </message>
    <message>
        <source>Pause at Color Changes</source>
        <translation>Pausa en los cambios de color</translation>
    </message>
    <message>
        <source>Pause at the end of every colour block
Pause at Color Changes</source>
        <translation>Hacer una pausa al final de cada bloque de color
Pausa en los cambios de color</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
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
Bordado
Bordado
Archivos Tajima (*.dst)
.dst
DST
Archivo de bordado DST</translation>
    </message>
    <message>
        <source>
Embroidery CSV

Excel Embroidery Files(*.csv)
.csv
CSV
Embroidery CSV Document</source>
        <translation>
Bordado CSV

Archivos de bordado Excel (*.csv)
.csv
CSV
Archivo de bordado CSV</translation>
    </message>
    <message>
        <source>Excel (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Excel (*.csv)|*.csv|Todos los archivos (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Size: %1 x %2 mm</source>
        <translation>Tamaño: %1 × %2 mm</translation>
    </message>
    <message>
        <source>Scale: %1 x</source>
        <translation>Escala: %1×</translation>
    </message>
    <message>
        <source>Colors: %1</source>
        <translation>Colores: %1</translation>
    </message>
    <message>
        <source>Stitches: %1</source>
        <translation>Puntadas: %1</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Loading %1 file:</source>
        <translation>Cargando archivo %1:</translation>
    </message>
    <message>
        <source>Saving %1 file:</source>
        <translation>Guardando archivo %1:</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Cargado:</translation>
    </message>
    <message>
        <source>Done saving</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>Error loading %1: %2</source>
        <translation>Error al cargar %1: %2</translation>
    </message>
    <message>
        <source>Error saving %1: %2</source>
        <translation>Error al guardar %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1 file for read:</source>
        <translation>Error al abrir el archivo %1 para leer:</translation>
    </message>
    <message>
        <source>Error opening %1 file for write:</source>
        <translation>Error al abrir el archivo %1 para escribir:</translation>
    </message>
    <message>
        <source>Error writing %1 file:</source>
        <translation>Error al escribir el archivo %1:</translation>
    </message>
    <message>
        <source>Error: design does not fit a %1 file:</source>
        <translation>Error: el diseño no cabe en un archivo %1:</translation>
    </message>
    <message>
        <source>Error: design too large for an %1 file:</source>
        <translation>Error: el diseño es demasiado grande para un archivo %1:</translation>
    </message>
    <message>
        <source>Error: Unknown file type</source>
        <translation>Error: tipo de archivo desconocido</translation>
    </message>
    <message>
        <source>Error: Unknwon file type</source>
        <translation>Error: tipo de archivo desconocido</translation>
    </message>
    <message>
        <source>%1 format requires spliting long stitch #</source>
        <translation>El formato %1 exige dividir la puntada larga n.º</translation>
    </message>
    <message>
        <source>No file to save.</source>
        <translation>No hay ningún archivo que guardar.</translation>
    </message>
    <message>
        <source>No design loaded.</source>
        <translation>No hay ningún diseño cargado.</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>tipo de archivo desconocido</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>the design is empty</source>
        <translation>el diseño está vacío</translation>
    </message>
    <message>
        <source>the opening was cancelled</source>
        <translation>se canceló la apertura</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the file holds no colours</source>
        <translation>el archivo no contiene colores</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Sin nombre de archivo</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>The lettering settings are out of range.</source>
        <translation>Los ajustes de las letras están fuera de rango.</translation>
    </message>
    <message>
        <source>The lettering would need about %1 stitches; at most %2 are made.</source>
        <translation>Las letras necesitarían unas %1 puntadas; como máximo se crean %2.</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) fits the %3 x %4 mm hoop</source>
        <translation>El diseño (%1 × %2 mm) cabe en el bastidor de %3 × %4 mm</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop</source>
        <translation>El diseño (%1 × %2 mm) no cabe en el bastidor de %3 × %4 mm</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop as it lies; Edit &gt; Rotate to Fit turns it to fit</source>
        <translation>El diseño (%1 × %2 mm) no cabe tal como está en el bastidor de %3 × %4 mm; Editar &gt; Girar para encajar lo gira para que quepa</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) lies partly outside the %3 x %4 mm hoop; Edit &gt; Center Design moves it in</source>
        <translation>El diseño (%1 × %2 mm) queda en parte fuera del bastidor de %3 × %4 mm; Editar &gt; Centrar diseño lo mete dentro</translation>
    </message>
    <message>
        <source>Error: design does not fit an %1 file:</source>
        <translation>Error: el diseño no cabe en un archivo %1:</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the design is too large for a PDF page at actual size (%1 x %2 mm; a page is at most 5,080 mm on a side)</source>
        <translation>el diseño es demasiado grande para una página PDF a tamaño real (%1 × %2 mm; una página mide como mucho 5080 mm de lado)</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>no se pudo crear el PDF</translation>
    </message>
    <message>
        <source>not enough memory for a %1 x %1 picture</source>
        <translation>no hay memoria suficiente para una imagen de %1 × %1</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>el nombre debe terminar en .png, .svg o .pdf</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Embroidery Formats</source>
        <translation>Formatos de bordado</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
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
        <translation>Bastidor personalizado</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>%1 · damaged</source>
        <translation>%1 · dañado</translation>
    </message>
    <message>
        <source>%1 · %2 x %3 mm</source>
        <translation>%1 · %2 × %3 mm</translation>
    </message>
    <message>
        <source>1 colour</source>
        <translation>1 color</translation>
    </message>
    <message numerus="yes">
        <source>%1 colours</source>
        <translation>
            <numerusform>%1 color</numerusform>
            <numerusform>%1 colores</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; stitches not decoded</source>
        <translation>%1; puntadas no descodificadas</translation>
    </message>
    <message numerus="yes">
        <source>%1 stitches · %2</source>
        <translation>
            <numerusform>%1 puntada · %2</numerusform>
            <numerusform>%1 puntadas · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Carpeta...</translation>
    </message>
    <message>
        <source>Show the designs of another folder</source>
        <translation>Mostrar los diseños de otra carpeta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Leyendo la carpeta</translation>
    </message>
    <message>
        <source>%v of %m read</source>
        <translation>%v de %m leídos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop reading the folder</source>
        <translation>Dejar de leer la carpeta</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Sin leer: %1</translation>
    </message>
    <message>
        <source>%1 (stopped)</source>
        <translation>%1 (detenido)</translation>
    </message>
    <message>
        <source>Part of a name</source>
        <translation>Parte de un nombre</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Every format</source>
        <translation>Todos los formatos</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Cualquier tamaño</translation>
    </message>
    <message>
        <source>Fits &amp;hoop:</source>
        <translation>Cabe en el &amp;bastidor:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>S&amp;titches:</source>
        <translation>Pun&amp;tadas:</translation>
    </message>
    <message>
        <source>Fewest stitches</source>
        <translation>Mínimo de puntadas</translation>
    </message>
    <message>
        <source>Most stitches</source>
        <translation>Máximo de puntadas</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Colores:</translation>
    </message>
    <message>
        <source>Fewest colours</source>
        <translation>Mínimo de colores</translation>
    </message>
    <message>
        <source>Most colours</source>
        <translation>Máximo de colores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Puntadas</translation>
    </message>
    <message>
        <source>&amp;Reversed</source>
        <translation>&amp;Invertido</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Library - %1</source>
        <translation>Biblioteca - %1</translation>
    </message>
    <message>
        <source>1 design</source>
        <translation>1 diseño</translation>
    </message>
    <message numerus="yes">
        <source>%1 designs</source>
        <translation>
            <numerusform>%1 diseño</numerusform>
            <numerusform>%1 diseños</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 damaged</source>
        <translation>, %1 dañado(s)</translation>
    </message>
    <message>
        <source>; %1 shown</source>
        <translation>; %1 mostrado(s)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;Convert To</source>
        <translation>Convertir &amp;a</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message numerus="yes">
        <source>Converting %1 designs to %2...</source>
        <translation>
            <numerusform>Convirtiendo %1 diseño a %2...</numerusform>
            <numerusform>Convirtiendo %1 diseños a %2...</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert To %1</source>
        <translation>Convertir a %1</translation>
    </message>
    <message numerus="yes">
        <source>Converted %1 of %2 designs to %3 in %4.</source>
        <translation>
            <numerusform>Se convirtió %1 de %2 diseño a %3 en %4.</numerusform>
            <numerusform>Se convirtieron %1 de %2 diseños a %3 en %4.</numerusform>
        </translation>
    </message>
    <message>
        <source> Stopped before %1 more.</source>
        <translation> Detenido antes de otros %1.</translation>
    </message>
    <message>
        <source>%1 failed:</source>
        <translation>%1 fallidos:</translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>H&amp;oop</source>
        <translation>Ba&amp;stidor</translation>
    </message>
    <message>
        <source>Rotate and &amp;Mirror</source>
        <translation>&amp;Girar y reflejar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed at %1 % of actual size</source>
        <translation>Impreso al %1 % del tamaño real</translation>
    </message>
    <message>
        <source>Page %1 of %2 (row %3, column %4) at actual size; the pages overlap by %5 mm: line them up by the marks</source>
        <translation>Página %1 de %2 (fila %3, columna %4) a tamaño real; las páginas se solapan %5 mm: alinéelas con las marcas</translation>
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
        <translation>1 puntada</translation>
    </message>
    <message numerus="yes">
        <source>%1 stitches</source>
        <translation>
            <numerusform>%1 puntada</numerusform>
            <numerusform>%1 puntadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Resize Selection</source>
        <translation>Cambiar tamaño de la selección</translation>
    </message>
    <message>
        <source>Resize Design</source>
        <translation>Cambiar tamaño del diseño</translation>
    </message>
    <message>
        <source>Now %1 x %2 mm. Resizing keeps the stitch count: the stitches move apart or together.</source>
        <translation>Ahora %1 × %2 mm. Cambiar el tamaño conserva el número de puntadas: las puntadas se separan o se juntan.</translation>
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
        <translation>Ancho en milímetros</translation>
    </message>
    <message>
        <source>Height in millimetres</source>
        <translation>Alto en milímetros</translation>
    </message>
    <message>
        <source>Width in percent</source>
        <translation>Ancho en porcentaje</translation>
    </message>
    <message>
        <source>Height in percent</source>
        <translation>Alto en porcentaje</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>&amp;Keep proportions</source>
        <translation>&amp;Mantener las proporciones</translation>
    </message>
    <message>
        <source>What it does to the stitches</source>
        <translation>Qué pasa con las puntadas</translation>
    </message>
    <message>
        <source>New size: %1 x %2</source>
        <translation>Nuevo tamaño: %1 × %2</translation>
    </message>
    <message>
        <source>Longest stitch: %1, shortest: %2</source>
        <translation>Puntada más larga: %1; más corta: %2</translation>
    </message>
    <message>
        <source>Longer than %1 mm (written as jumps): %2 (before: %3)</source>
        <translation>Más largas de %1 mm (se escriben como saltos): %2 (antes: %3)</translation>
    </message>
    <message>
        <source>Shorter than %1 mm (many machines skip them): %2 (before: %3)</source>
        <translation>Más cortas de %1 mm (muchas máquinas se las saltan): %2 (antes: %3)</translation>
    </message>
    <message>
        <source>No stitches to measure</source>
        <translation>No hay puntadas que medir</translation>
    </message>
    <message>
        <source>More than %1 % larger or smaller: the density is not recalculated, so fills look sparse and may need digitizing again.</source>
        <translation>Más de un %1 % mayor o menor: la densidad no se recalcula, así que los rellenos quedan ralos y puede que haya que digitalizarlos de nuevo.</translation>
    </message>
    <message>
        <source>More than %1 % larger or smaller: the density is not recalculated, so fills look crowded and stiff and may need digitizing again.</source>
        <translation>Más de un %1 % mayor o menor: la densidad no se recalcula, así que los rellenos quedan apretados y rígidos y puede que haya que digitalizarlos de nuevo.</translation>
    </message>
    <message>
        <source>Up to %1 % larger or smaller, fills keep a density close to the design&apos;s.</source>
        <translation>Hasta un %1 % mayor o menor, los rellenos conservan una densidad parecida a la del diseño.</translation>
    </message>
</context>
<context>
    <name>SewOut</name>
    <message>
        <source>Stitch %1 of %2</source>
        <translation>Puntada %1 de %2</translation>
    </message>
    <message>
        <source> · thread %1 of %2 (%3)</source>
        <translation> · hilo %1 de %2 (%3)</translation>
    </message>
    <message>
        <source> · %1 of %2 trims</source>
        <translation> · corte %1 de %2</translation>
    </message>
</context>
<context>
    <name>SewOutBar</name>
    <message>
        <source>Sew Out</source>
        <translation>Simulación de bordado</translation>
    </message>
    <message>
        <source> Speed </source>
        <translation> Velocidad </translation>
    </message>
    <message>
        <source>Stitches per second</source>
        <translation>Puntadas por segundo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source> %1 st/s</source>
        <translation> %1 punt./s</translation>
    </message>
    <message>
        <source>Position in the design</source>
        <translation>Posición en el diseño</translation>
    </message>
    <message>
        <source>%1 stitches per second</source>
        <translation>%1 puntadas por segundo</translation>
    </message>
</context>
<context>
    <name>ThreadListModel</name>
    <message>
        <source>Thread %1, colour %2</source>
        <translation>Hilo %1, color %2</translation>
    </message>
    <message>
        <source>Thread %1: %2 (double-click to change its colour)</source>
        <translation>Hilo %1: %2 (doble clic para cambiar su color)</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Hilo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Catalog No.</source>
        <translation>N.º de catálogo</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Puntadas</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>Longitud (mm)</translation>
    </message>
</context>
<context>
    <name>Toolbars</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Edit Modes</source>
        <translation>Modos de edición</translation>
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
        <translation>Hilo</translation>
    </message>
    <message>
        <source>Catalogue no.</source>
        <translation>N.º de catálogo</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Puntadas</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Template of %1 at actual size</source>
        <translation>Plantilla de %1 a tamaño real</translation>
    </message>
    <message>
        <source>Shown at %1 % of actual size</source>
        <translation>Mostrado al %1 % del tamaño real</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Colour changes</source>
        <translation>Cambios de color</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>Cortes de hilo</translation>
    </message>
    <message>
        <source>Sewing time</source>
        <translation>Tiempo de bordado</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>unos %1</translation>
    </message>
    <message>
        <source>%1 stitches at %2 a minute, %3 colour changes at %4 s and %5 trims at %6 s each</source>
        <translation>%1 puntadas a %2 por minuto, %3 cambios de color a %4 s y %5 cortes a %6 s cada uno</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Worksheet: %1</source>
        <translation>Hoja de trabajo: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>menos de un minuto</translation>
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
