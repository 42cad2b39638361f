<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Murivista keeps your pictures in a library of named folders and makes them your desktop wallpaper in turn: at start-up, on a timer, or whenever you ask from its icon in the notification area.</source>
        <translation>Murivista guarda sus imágenes en una biblioteca de carpetas con nombre y las convierte por turnos en el fondo de su escritorio: al iniciar, con un temporizador o cuando lo pida desde su icono en el área de notificación.</translation>
    </message>
    <message>
        <source>Warning: the library only points at your picture files. A picture that is moved, renamed or deleted leaves the library the next time it is read. Murivista comes with no warranty of any kind.</source>
        <translation>Aviso: la biblioteca solo apunta a sus archivos de imagen. Una imagen que se mueve, se cambia de nombre o se elimina sale de la biblioteca la próxima vez que esta se lee. Murivista no ofrece garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>AgentBus</name>
    <message>
        <source>there is no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>this Murivista belongs to another user</source>
        <translation>este Murivista pertenece a otro usuario</translation>
    </message>
    <message>
        <source>no action %1</source>
        <translation>no hay ninguna acción %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file was replaced, but its directory could not be written to the disk: %1</source>
        <translation>el archivo se ha sustituido, pero su directorio no se ha podido escribir en el disco: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>solo %1 de %2 bytes llegaron al disco</translation>
    </message>
    <message>
        <source>the file was put in place already</source>
        <translation>el archivo ya se había colocado en su sitio</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the directory %1</source>
        <translation>no se puede crear el directorio %1</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 cannot be started from an autostart entry</source>
        <translation>la ruta del programa %1 no se puede iniciar desde una entrada de inicio automático</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede quitar %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown argument: %1</source>
        <translation>argumento desconocido: %1</translation>
    </message>
    <message>
        <source>--home needs a directory</source>
        <translation>--home necesita un directorio</translation>
    </message>
    <message>
        <source>give only one command</source>
        <translation>indique solo una orden</translation>
    </message>
    <message>
        <source>--set needs a picture file</source>
        <translation>--set necesita un archivo de imagen</translation>
    </message>
    <message>
        <source>Usage: murivista [--home DIR] [COMMAND]

Murivista keeps a library of pictures and changes the desktop wallpaper
from it: at start-up, on a timer, or from its icon in the notification area.

  --home DIR   keep the library, settings and thumbnails in DIR

Commands:
  --change     change to the next wallpaper now, as &quot;Change To&quot; in the
               icon&apos;s menu
  --previous   go back to the picture shown before (repeatable); --change
               then goes forward through the pictures shown since
  --pause      stop the timed changes, until --resume
  --resume     start the timed changes again
  --set FILE   show the picture FILE now, in its style in the library, or
               in the automatic style (FILE is not added to the library)
  --current    print the path, folder and style of the picture shown,
               one per line
  --settings   open the library window
  --quit       end Murivista, as &quot;Exit&quot; in the icon&apos;s menu
  --help       show this text
  --version    show the version

The commands go to the Murivista already running for the same directory;
--change, --set and --settings start it when none runs. A command that
cannot be done now (a dialog of Murivista or its library window is open)
says why and exits with status 1. A start without a command, while
Murivista runs, opens its library window.

Without --home the program&apos;s directory is $MURIVISTA_HOME, else the
program&apos;s own directory when it holds a portable copy, else
$XDG_DATA_HOME/murivista (~/.local/share/murivista).
MURIVISTA_DESKTOP names the wallpaper backend to use.
</source>
        <translation>Uso: murivista [--home DIR] [ORDEN]

Murivista guarda una biblioteca de imágenes y cambia con ellas el fondo del
escritorio: al iniciar, con un temporizador o desde su icono en el área de
notificación.

  --home DIR   guardar la biblioteca, los ajustes y las miniaturas en DIR

Órdenes:
  --change     cambiar ahora al siguiente fondo, como «Cambiar» en el menú
               del icono
  --previous   volver a la imagen mostrada antes (se puede repetir); después
               --change avanza por las imágenes mostradas desde entonces
  --pause      detener los cambios programados, hasta --resume
  --resume     reanudar los cambios programados
  --set ARCH   mostrar ahora la imagen ARCH, en su estilo de la biblioteca o
               en el estilo automático (ARCH no se añade a la biblioteca)
  --current    escribir la ruta, la carpeta y el estilo de la imagen
               mostrada, uno por línea
  --settings   abrir la ventana de la biblioteca
  --quit       cerrar Murivista, como «Salir» en el menú del icono
  --help       mostrar este texto
  --version    mostrar la versión

Las órdenes van al Murivista que ya está en marcha para el mismo directorio;
--change, --set y --settings lo inician si no hay ninguno. Una orden que no
se puede cumplir ahora (hay un diálogo de Murivista o su ventana de biblioteca
abiertos) dice por qué y termina con el estado 1. Un inicio sin orden,
mientras Murivista está en marcha, abre su ventana de biblioteca.

Sin --home, el directorio del programa es $MURIVISTA_HOME; si no, el propio
directorio del programa cuando contiene una copia portátil; si no,
$XDG_DATA_HOME/murivista (~/.local/share/murivista).
MURIVISTA_DESKTOP indica el sistema de fondos que se usará.
</translation>
    </message>
</context>
<context>
    <name>DamagedLibrary</name>
    <message>
        <source>Murivista could not read all of its library file &quot;%1&quot; and has loaded only the part before the damage. %2</source>
        <translation>Murivista no ha podido leer entero su archivo de biblioteca «%1» y solo ha cargado la parte anterior al daño. %2</translation>
    </message>
    <message>
        <source>A copy of the whole file is kept as &quot;%1&quot;.</source>
        <translation>Se conserva una copia del archivo completo como «%1».</translation>
    </message>
    <message>
        <source>No copy of the file could be kept: %1.</source>
        <translation>No se ha podido conservar una copia del archivo: %1.</translation>
    </message>
</context>
<context>
    <name>DetailsPane</name>
    <message>
        <source>Centred On Screen</source>
        <translation>Centrado en pantalla</translation>
    </message>
    <message>
        <source>Tiled On Screen</source>
        <translation>En mosaico</translation>
    </message>
    <message>
        <source>Stretched To Fit</source>
        <translation>Estirado para ajustar</translation>
    </message>
    <message>
        <source>Scale To Fit</source>
        <translation>Escalado para ajustar</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de escritorio</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Wallpaper Style</source>
        <translation>Estilo del fondo</translation>
    </message>
    <message>
        <source>File Details</source>
        <translation>Detalles del archivo</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Save As Icon</source>
        <translation>Guardar como icono</translation>
    </message>
</context>
<context>
    <name>DetailsText</name>
    <message>
        <source>%1 Bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>%1k</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>DirectoryImport</name>
    <message>
        <source>You are attempting to add the picture contents of an entire drive to the database. This could take anywhere from 1 to 30 minutes depending on the size/directory layout of your drive. Are you sure you wish to continue</source>
        <translation>Está intentando añadir a la base de datos las imágenes de una unidad entera. Esto puede tardar entre 1 y 30 minutos según el tamaño y la estructura de directorios de la unidad. ¿Seguro que desea continuar</translation>
    </message>
    <message>
        <source>Lengthy Processing Detected</source>
        <translation>Proceso largo detectado</translation>
    </message>
    <message>
        <source>The directory %1 has not been added to the database</source>
        <translation>El directorio %1 no se ha añadido a la base de datos</translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation>La imagen %1 no se ha añadido a la base de datos</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); Murivista needs a desktop session</source>
        <translation>no se ha encontrado ninguna pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY); Murivista necesita una sesión de escritorio</translation>
    </message>
</context>
<context>
    <name>DropHandling</name>
    <message>
        <source>Do you wish to assign a generic sound to all of the images which are added. (No sounds will be assigned if you select no).</source>
        <translation>¿Desea asignar un sonido común a todas las imágenes que se añaden? (Si elige no, no se asignará ningún sonido).</translation>
    </message>
    <message>
        <source>Assign Sounds ?</source>
        <translation>¿Asignar sonidos?</translation>
    </message>
    <message>
        <source>Wave Files (*.WAV)|*.wav|</source>
        <translation>Archivos Wave (*.WAV)|*.wav|</translation>
    </message>
    <message>
        <source>The sound file %1 has not been assigned</source>
        <translation>El archivo de sonido %1 no se ha asignado</translation>
    </message>
    <message>
        <source>You Must Create At Least One Folder First</source>
        <translation>Primero debe crear al menos una carpeta</translation>
    </message>
    <message>
        <source>No Folder</source>
        <translation>Ninguna carpeta</translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation>La imagen %1 no se ha añadido a la base de datos</translation>
    </message>
    <message>
        <source>Loading In New Images. Please Wait ...</source>
        <translation>Cargando imágenes nuevas. Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>FileExaminer</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>no picture or video found</source>
        <translation>no se ha encontrado ninguna imagen ni vídeo</translation>
    </message>
    <message>
        <source>not a one-plane GEM IMG file</source>
        <translation>no es un archivo GEM IMG de un solo plano</translation>
    </message>
    <message>
        <source>the file ends before its pixels do</source>
        <translation>el archivo termina antes que sus píxeles</translation>
    </message>
    <message>
        <source>its frames are too large</source>
        <translation>sus fotogramas son demasiado grandes</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large a picture</source>
        <translation>%1 x %2 píxeles es una imagen demasiado grande</translation>
    </message>
    <message>
        <source>%1 files cannot be read</source>
        <translation>Los archivos %1 no se pueden leer</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>You have not run this program before. You will now be taken into the options screen. If you press cancel on the next screen, the defaults will be assumed</source>
        <translation>No ha ejecutado este programa antes. Ahora se abrirá la pantalla de opciones. Si pulsa Cancelar en ella, se usarán los valores predeterminados</translation>
    </message>
    <message>
        <source>Welcome To Murivista</source>
        <translation>Bienvenido a Murivista</translation>
    </message>
</context>
<context>
    <name>FolderNaming</name>
    <message>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>Please enter the new name for the selected folder.</source>
        <translation>Escriba el nuevo nombre de la carpeta seleccionada.</translation>
    </message>
    <message>
        <source>Folder Name Must Be Text Only</source>
        <translation>El nombre de la carpeta debe ser solo texto</translation>
    </message>
    <message>
        <source>The folder name holds a line break, a tab or another character that the library file cannot keep.</source>
        <translation>El nombre de la carpeta contiene un salto de línea, un tabulador u otro carácter que el archivo de biblioteca no puede guardar.</translation>
    </message>
    <message>
        <source>Folder Name Must Not Be Blank</source>
        <translation>El nombre de la carpeta no puede estar vacío</translation>
    </message>
    <message>
        <source>Folder Already Exists. Please pick a new name.</source>
        <translation>La carpeta ya existe. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Already Exists.</source>
        <translation>Ya existe.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>PCX</source>
        <translation>PCX</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>LEAD CMP</source>
        <translation>LEAD CMP</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>mapa de bits de Windows</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>JPEG-compressed TIFF</source>
        <translation>TIFF con compresión JPEG</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metarchivo de Windows</translation>
    </message>
    <message>
        <source>Encapsulated PostScript</source>
        <translation>Encapsulated PostScript</translation>
    </message>
    <message>
        <source>MacPaint</source>
        <translation>MacPaint</translation>
    </message>
    <message>
        <source>GEM IMG</source>
        <translation>GEM IMG</translation>
    </message>
    <message>
        <source>Microsoft Paint</source>
        <translation>Microsoft Paint</translation>
    </message>
    <message>
        <source>WordPerfect graphics</source>
        <translation>gráfico de WordPerfect</translation>
    </message>
    <message>
        <source>Sun raster</source>
        <translation>Sun Raster</translation>
    </message>
    <message>
        <source>Macintosh PICT</source>
        <translation>Macintosh PICT</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>FlashPix</source>
        <translation>FlashPix</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>HEIF</source>
        <translation>HEIF</translation>
    </message>
    <message>
        <source>AVIF</source>
        <translation>AVIF</translation>
    </message>
    <message>
        <source>JPEG XL</source>
        <translation>JPEG XL</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>icono de Windows</translation>
    </message>
    <message>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>JPEG 2000</source>
        <translation>JPEG 2000</translation>
    </message>
    <message>
        <source>portable anymap</source>
        <translation>portable anymap</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>vídeo AVI</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
</context>
<context>
    <name>Frmmain</name>
    <message>
        <source>Loading Thumbnails. Please Wait ...</source>
        <translation>Cargando miniaturas. Espere, por favor...</translation>
    </message>
    <message>
        <source>Clearing Cache, Please Wait ...</source>
        <translation>Vaciando la caché, espere, por favor...</translation>
    </message>
    <message>
        <source>Unable to load next picture due to changes in the image database. Sequence will now be restarted.</source>
        <translation>No se puede cargar la siguiente imagen por cambios en la base de datos de imágenes. La secuencia se reiniciará ahora.</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Reiniciando</translation>
    </message>
    <message>
        <source>Murivista could not put this picture on the clipboard: </source>
        <translation>Murivista no ha podido poner esta imagen en el portapapeles: </translation>
    </message>
    <message>
        <source>Error Copying Image</source>
        <translation>Error al copiar la imagen</translation>
    </message>
    <message>
        <source>There is no data which can be pasted on the clipboard.</source>
        <translation>No hay datos en el portapapeles que se puedan pegar.</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Re-Scaling Image ...</source>
        <translation>Reescalando la imagen...</translation>
    </message>
    <message>
        <source>Copying Image ... </source>
        <translation>Copiando la imagen... </translation>
    </message>
    <message>
        <source>no picture of the library is selected.</source>
        <translation>no hay ninguna imagen de la biblioteca seleccionada.</translation>
    </message>
    <message>
        <source>there is no clipboard to put it on.</source>
        <translation>no hay portapapeles donde ponerla.</translation>
    </message>
    <message>
        <source>Please choose the folder for the new image first: select the folder, or a picture in it, and paste again.</source>
        <translation>Elija primero la carpeta de la imagen nueva: seleccione la carpeta, o una imagen de ella, y vuelva a pegar.</translation>
    </message>
    <message>
        <source>No Folder</source>
        <translation>Ninguna carpeta</translation>
    </message>
    <message>
        <source>Pasting In New Image. Please Wait ...</source>
        <translation>Pegando la imagen nueva. Espere, por favor...</translation>
    </message>
    <message>
        <source>The new image was saved as &quot;%1&quot;, but it has not been added to the library: Murivista could not read the file back or make its thumbnail.</source>
        <translation>La imagen nueva se ha guardado como «%1», pero no se ha añadido a la biblioteca: Murivista no ha podido volver a leer el archivo ni crear su miniatura.</translation>
    </message>
    <message>
        <source>Error Adding Image</source>
        <translation>Error al añadir la imagen</translation>
    </message>
    <message>
        <source>Please choose the directory and filename for the new image.</source>
        <translation>Elija el directorio y el nombre de archivo de la imagen nueva.</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Imagen nueva</translation>
    </message>
    <message>
        <source>Your filename must not contain more than one full stop.</source>
        <translation>El nombre de archivo no puede contener más de un punto.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The new image cannot be saved as %1</source>
        <translation>La imagen nueva no se puede guardar como %1</translation>
    </message>
    <message>
        <source>File already exists in array. Press OK to choose a new filename, or cancel to abort this process</source>
        <translation>El archivo ya existe. Pulse Aceptar para elegir otro nombre de archivo, o Cancelar para interrumpir el proceso</translation>
    </message>
    <message>
        <source>Already Exists</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Create New Folder</source>
        <translation>&amp;Crear carpeta nueva</translation>
    </message>
    <message>
        <source>&amp;Remove All Folders</source>
        <translation>&amp;Quitar todas las carpetas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Cut Selected Image</source>
        <translation>Cor&amp;tar la imagen seleccionada</translation>
    </message>
    <message>
        <source>C&amp;opy Selected Image</source>
        <translation>&amp;Copiar la imagen seleccionada</translation>
    </message>
    <message>
        <source>&amp;Paste New Image</source>
        <translation>&amp;Pegar imagen nueva</translation>
    </message>
    <message>
        <source>&amp;Find Image</source>
        <translation>&amp;Buscar imagen</translation>
    </message>
    <message>
        <source>&amp;Generic Change</source>
        <translation>Cambio &amp;genérico</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Redraw All Thumbnails</source>
        <translation>&amp;Redibujar todas las miniaturas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help Using Murivista</source>
        <translation>Ay&amp;uda de Murivista</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>Delete All Folders</source>
        <translation>Eliminar todas las carpetas</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>Cut Selected Image</source>
        <translation>Cortar la imagen seleccionada</translation>
    </message>
    <message>
        <source>Copy Selected Image</source>
        <translation>Copiar la imagen seleccionada</translation>
    </message>
    <message>
        <source>Paste New Image</source>
        <translation>Pegar imagen nueva</translation>
    </message>
    <message>
        <source>Pick Frame From Animation</source>
        <translation>Elegir fotograma de la animación</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Propiedades de la imagen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Redraw All Thumbnails</source>
        <translation>Redibujar todas las miniaturas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>P&amp;ick Frame</source>
        <translation>Elegir &amp;fotograma</translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation>&amp;Cambiar a</translation>
    </message>
    <message>
        <source>Please type the string you would like to search for.</source>
        <translation>Escriba el texto que desea buscar.</translation>
    </message>
    <message>
        <source>Find In Files</source>
        <translation>Buscar en archivos</translation>
    </message>
    <message>
        <source>Searching For File, Please Wait ...</source>
        <translation>Buscando el archivo, espere, por favor...</translation>
    </message>
    <message>
        <source>Search String Could Not Be Found</source>
        <translation>No se ha encontrado el texto buscado</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Loading Image ...</source>
        <translation>Cargando la imagen...</translation>
    </message>
    <message>
        <source>Scaling Image ...</source>
        <translation>Escalando la imagen...</translation>
    </message>
    <message>
        <source>The picture that you have chosen could not be read, so it cannot be shown: </source>
        <translation>La imagen elegida no se ha podido leer, así que no se puede mostrar: </translation>
    </message>
    <message>
        <source>Error Loading Picture</source>
        <translation>Error al cargar la imagen</translation>
    </message>
    <message>
        <source>The picture that you have chosen, no longer exists. This picture will not be shown, and will not appear as your backdrop. You can delete this link by pressing &apos;DELETE&apos; once you have closed this message box.</source>
        <translation>La imagen elegida ya no existe. No se mostrará ni aparecerá como fondo. Puede eliminar este enlace pulsando &apos;SUPR&apos; cuando haya cerrado este mensaje.</translation>
    </message>
    <message>
        <source>Redrawing Thumbnails, Please Wait ...</source>
        <translation>Redibujando las miniaturas, espere, por favor...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>¿Seguro que desea eliminar este elemento?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all the folders, this action is permanent !! </source>
        <translation>¿Seguro que desea quitar todas las carpetas? ¡Esta acción es permanente! </translation>
    </message>
    <message>
        <source>Clearing Caches, Please Wait ...</source>
        <translation>Vaciando las cachés, espere, por favor...</translation>
    </message>
    <message>
        <source>Murivista could not remove the library file &quot;%1&quot;, so the folders and thumbnails have been kept: %2</source>
        <translation>Murivista no ha podido quitar el archivo de biblioteca «%1», así que se han conservado las carpetas y las miniaturas: %2</translation>
    </message>
    <message>
        <source>Murivista could not paste the image: </source>
        <translation>Murivista no ha podido pegar la imagen: </translation>
    </message>
    <message>
        <source>Error Pasting Image</source>
        <translation>Error al pegar la imagen</translation>
    </message>
</context>
<context>
    <name>GetDir</name>
    <message>
        <source>Get Directory</source>
        <translation>Elegir directorio</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Drive</source>
        <translation>&amp;Unidad</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h1&gt;Murivista Help&lt;/h1&gt;&lt;p&gt;The help file &lt;code&gt;%1&lt;/code&gt; could not be read: %2.&lt;/p&gt;&lt;p&gt;Remove it, or put a readable page in its place, to see the help that comes with Murivista.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Ayuda de Murivista&lt;/h1&gt;&lt;p&gt;El archivo de ayuda &lt;code&gt;%1&lt;/code&gt; no se ha podido leer: %2.&lt;/p&gt;&lt;p&gt;Quítelo, o ponga en su lugar una página legible, para ver la ayuda que incluye Murivista.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Murivista Help</source>
        <translation>Ayuda de Murivista</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>HomeAccess</name>
    <message>
        <source>Murivista cannot keep its files in the directory &quot;%1&quot;: %2.

Start it with --home DIR, or set MURIVISTA_HOME, to use a directory you may write to.</source>
        <translation>Murivista no puede guardar sus archivos en el directorio «%1»: %2.

Inícielo con --home DIR, o defina MURIVISTA_HOME, para usar un directorio en el que pueda escribir.</translation>
    </message>
    <message>
        <source>the directory could not be created</source>
        <translation>no se ha podido crear el directorio</translation>
    </message>
    <message>
        <source>Murivista cannot start: %1.

Set XDG_RUNTIME_DIR to a directory of your own that no other user may enter.</source>
        <translation>Murivista no puede iniciarse: %1.

Defina XDG_RUNTIME_DIR como un directorio propio en el que no pueda entrar ningún otro usuario.</translation>
    </message>
</context>
<context>
    <name>ImagingControl</name>
    <message>
        <source>There is no picture to work on</source>
        <translation>No hay ninguna imagen con la que trabajar</translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>No se puede leer la imagen %1</translation>
    </message>
    <message>
        <source>Only one page can be loaded at a time</source>
        <translation>Solo se puede cargar una página cada vez</translation>
    </message>
    <message>
        <source>Pages cannot be added to an existing file</source>
        <translation>No se pueden añadir páginas a un archivo existente</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>the picture on the clipboard (%1, %2 bytes) cannot be read: %3</source>
        <translation>la imagen del portapapeles (%1, %2 bytes) no se puede leer: %3</translation>
    </message>
    <message>
        <source>the picture on the clipboard cannot be read</source>
        <translation>la imagen del portapapeles no se puede leer</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large a picture</source>
        <translation>%1 x %2 píxeles es una imagen demasiado grande</translation>
    </message>
</context>
<context>
    <name>JpegScaledDecoder</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
</context>
<context>
    <name>LeftOutEntries</name>
    <message>
        <source>Directories that cannot be read</source>
        <translation>Directorios que no se pueden leer</translation>
    </message>
    <message>
        <source>Files that cannot be read</source>
        <translation>Archivos que no se pueden leer</translation>
    </message>
    <message>
        <source>FIFOs, devices and sockets</source>
        <translation>FIFO, dispositivos y sockets</translation>
    </message>
    <message>
        <source>Files whose names begin or end with a blank</source>
        <translation>Archivos cuyo nombre empieza o termina con un espacio</translation>
    </message>
    <message>
        <source>%1: %2 (the first: %3)</source>
        <translation>%1: %2 (el primero: %3)</translation>
    </message>
    <message>
        <source>Some entries were not added to the database:
</source>
        <translation>Algunas entradas no se han añadido a la base de datos:
</translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation>Entradas omitidas</translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>Some pictures have been removed due to an error whilst loading. This could be caused by the file or folder in which it is contained being moved or deleted. This problem could also be caused if the file has been corrupted by another application.</source>
        <translation>Se han quitado algunas imágenes por un error durante la carga. Puede deberse a que el archivo o la carpeta que lo contiene se ha movido o eliminado. También puede deberse a que otra aplicación ha dañado el archivo.</translation>
    </message>
    <message>
        <source>Error Loading File </source>
        <translation>Error al cargar el archivo </translation>
    </message>
</context>
<context>
    <name>LibraryText</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>LibraryTree</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
</context>
<context>
    <name>MagickEncoder</name>
    <message>
        <source>ImageMagick wrote nothing</source>
        <translation>ImageMagick no ha escrito nada</translation>
    </message>
</context>
<context>
    <name>MultiSelect</name>
    <message>
        <source>Folder Name: </source>
        <translation>Nombre de la carpeta: </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>¿Seguro que desea eliminar este elemento?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Generic Change</source>
        <translation>Cambio genérico</translation>
    </message>
    <message>
        <source>&amp;Sound File</source>
        <translation>Archivo de &amp;sonido</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>&amp;Wallpaper Style</source>
        <translation>Estilo del &amp;fondo</translation>
    </message>
    <message>
        <source>Centred On Screen</source>
        <translation>Centrado en pantalla</translation>
    </message>
    <message>
        <source>Tiled On Screen</source>
        <translation>En mosaico</translation>
    </message>
    <message>
        <source>Stretched To Fit</source>
        <translation>Estirado para ajustar</translation>
    </message>
    <message>
        <source>Scale To Fit</source>
        <translation>Escalado para ajustar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>NewImageName</name>
    <message>
        <source>All Supported Images|*.CMP;*.JPG;*.JTIF;*.TIF;*.TIFF;*.BMP;*.FPX;*.PCX;*.WMF;*.PSD;*.PNG;*.TGA;*.EPS;*.RAS;*.WPG;*.PCT;*.MAC;*.IMG;*.MSP|JFIF (*.JPG)|*.jpg|Windows Bitmap (*.BMP)|*.bmp|ZSoft PCX (*.PCX)|*.pcx|Windows Meta File (*.WMF)|*.wmf|Adobe Photoshop (*.PSD)|*.psd|Portable Network Graphics (*.PNG)|*.png|TARGA (*.TGA)|*.tga|Tagged Image File Format (*.TIFF)|*.TIF;*.TIFF|LEAD (*.CMP)|*.cmp|JTIF (*.JTIF)|*.JTIF|Kodak FlashPix (*.FPX)|*.fpx|Encapsulated PostScript (*.EPS)|*.eps|Sun Raster (*.RAS)|*.ras|Word Perfect (*.WPG)|*.wpg|MacPict (*.PCT)|*.pct|MacPaint (*.MAC)|*.MAC|GEM Image (*.IMG)|*.img|Microsoft Paint (*.MSP)|*.msp|</source>
        <translation>Todas las imágenes admitidas|*.CMP;*.JPG;*.JTIF;*.TIF;*.TIFF;*.BMP;*.FPX;*.PCX;*.WMF;*.PSD;*.PNG;*.TGA;*.EPS;*.RAS;*.WPG;*.PCT;*.MAC;*.IMG;*.MSP|JFIF (*.JPG)|*.jpg|Mapa de bits de Windows (*.BMP)|*.bmp|ZSoft PCX (*.PCX)|*.pcx|Metarchivo de Windows (*.WMF)|*.wmf|Adobe Photoshop (*.PSD)|*.psd|Portable Network Graphics (*.PNG)|*.png|TARGA (*.TGA)|*.tga|Tagged Image File Format (*.TIFF)|*.TIF;*.TIFF|LEAD (*.CMP)|*.cmp|JTIF (*.JTIF)|*.JTIF|Kodak FlashPix (*.FPX)|*.fpx|Encapsulated PostScript (*.EPS)|*.eps|Sun Raster (*.RAS)|*.ras|Word Perfect (*.WPG)|*.wpg|MacPict (*.PCT)|*.pct|MacPaint (*.MAC)|*.MAC|GEM Image (*.IMG)|*.img|Microsoft Paint (*.MSP)|*.msp|</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <translation>&amp;Directorios</translation>
    </message>
    <message>
        <source>Image &amp;Adding</source>
        <translation>&amp;Añadir imágenes</translation>
    </message>
    <message>
        <source>&amp;Image Display</source>
        <translation>&amp;Mostrar imágenes</translation>
    </message>
    <message>
        <source>Image P&amp;roperties</source>
        <translation>P&amp;ropiedades de imagen</translation>
    </message>
    <message>
        <source>M&amp;ultiple Monitors</source>
        <translation>&amp;Varios monitores</translation>
    </message>
    <message>
        <source>One Picture On &amp;Every Monitor</source>
        <translation>Una imagen en &amp;cada monitor</translation>
    </message>
    <message>
        <source>A &amp;Picture For Each Monitor</source>
        <translation>Una &amp;imagen para cada monitor</translation>
    </message>
    <message>
        <source>Match Pictures To The Monitor&apos;s &amp;Shape</source>
        <translation>Ajustar las imágenes a la &amp;forma del monitor</translation>
    </message>
    <message>
        <source>One Picture Across A&amp;ll Monitors</source>
        <translation>Una imagen a través de &amp;todos los monitores</translation>
    </message>
    <message>
        <source>This desktop shows one picture on every monitor: it cannot be given a picture for each monitor or one across them all.</source>
        <translation>Este escritorio muestra la misma imagen en todos los monitores: no puede dar a cada monitor su propia imagen ni extender una imagen sobre todos.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Reproducir sonidos</translation>
    </message>
    <message>
        <source>D&amp;elete Confirmation</source>
        <translation>Con&amp;firmar al eliminar</translation>
    </message>
    <message>
        <source>&amp;Load Thumbnails In Settings</source>
        <translation>Cargar &amp;miniaturas en la biblioteca</translation>
    </message>
    <message>
        <source>&amp;New Backdrop On Startup</source>
        <translation>&amp;Nuevo fondo al iniciar</translation>
    </message>
    <message>
        <source>Change On &amp;Timer</source>
        <translation>Cambiar con &amp;temporizador</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Horas</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>Mi&amp;nutos</translation>
    </message>
    <message>
        <source>&amp;Start Murivista When I Log In</source>
        <translation>&amp;Iniciar Murivista al entrar en la sesión</translation>
    </message>
    <message>
        <source>Default &amp;Sound Directory</source>
        <translation>Directorio predeterminado de &amp;sonidos</translation>
    </message>
    <message>
        <source>Default Icon Sa&amp;ve Directory</source>
        <translation>Directorio predeterminado para &amp;guardar iconos</translation>
    </message>
    <message>
        <source>Choose default sound directory</source>
        <translation>Elegir el directorio predeterminado de sonidos</translation>
    </message>
    <message>
        <source>Choose default icon save directory</source>
        <translation>Elegir el directorio predeterminado para guardar iconos</translation>
    </message>
    <message>
        <source>Automatically &amp;Set Wallpaper Style</source>
        <translation>Elegir el &amp;estilo del fondo automáticamente</translation>
    </message>
    <message>
        <source>Centre If Bigger Than</source>
        <translation>Centrar si es mayor que</translation>
    </message>
    <message>
        <source>Tile If Smaller Than</source>
        <translation>Mosaico si es menor que</translation>
    </message>
    <message>
        <source>Stretch If Bigger Than</source>
        <translation>Estirar si es mayor que</translation>
    </message>
    <message>
        <source>%1, width</source>
        <translation>%1, ancho</translation>
    </message>
    <message>
        <source>%1, height</source>
        <translation>%1, alto</translation>
    </message>
    <message>
        <source>Display Images In &amp;Tray Menu</source>
        <translation>Mostrar imágenes en el menú de la &amp;bandeja</translation>
    </message>
    <message>
        <source>Show &amp;Large Image In Main Screen</source>
        <translation>Mostrar imagen &amp;grande en la ventana principal</translation>
    </message>
    <message>
        <source>Show I&amp;mages In Order</source>
        <translation>Mostrar las imágenes en &amp;orden</translation>
    </message>
    <message>
        <source>&amp;Never Show Same Image Twice</source>
        <translation>&amp;No mostrar nunca la misma imagen dos veces</translation>
    </message>
    <message>
        <source>Show Main Image Scal&amp;ed (Stretched Otherwise)</source>
        <translation>Mostrar la imagen principal &amp;escalada (si no, estirada)</translation>
    </message>
    <message>
        <source>Show &amp;Large Image In Property Dialogue</source>
        <translation>Mostrar imagen &amp;grande en el diálogo de propiedades</translation>
    </message>
    <message>
        <source>&amp;Number Of Colours</source>
        <translation>&amp;Número de colores</translation>
    </message>
    <message>
        <source>&amp;Bits Per Pixel</source>
        <translation>&amp;Bits por píxel</translation>
    </message>
    <message>
        <source>Show Number Of Colours In :</source>
        <translation>Mostrar el número de colores en:</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
</context>
<context>
    <name>PictureAdding</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation>La imagen %1 no se ha añadido a la base de datos</translation>
    </message>
    <message>
        <source>The folder %1 has not been added to the database</source>
        <translation>La carpeta %1 no se ha añadido a la base de datos</translation>
    </message>
    <message>
        <source>The Folder %1 Already Exists, The Folder Has Not Been Added To The Database.</source>
        <translation>La carpeta %1 ya existe; no se ha añadido a la base de datos.</translation>
    </message>
    <message>
        <source>The folder %1 has not been added to the database: a picture has the same name, and the tree could not tell the two apart.</source>
        <translation>La carpeta %1 no se ha añadido a la base de datos: una imagen tiene el mismo nombre y el árbol no podría distinguirlas.</translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>No se puede leer la imagen %1</translation>
    </message>
</context>
<context>
    <name>PictureSaver</name>
    <message>
        <source>Cannot write %1 as %2: %3</source>
        <translation>No se puede escribir %1 como %2: %3</translation>
    </message>
    <message>
        <source>A Windows bitmap cannot hold %1 bits per pixel</source>
        <translation>Un mapa de bits de Windows no admite %1 bits por píxel</translation>
    </message>
    <message>
        <source>A metafile picture can be at most %1 pixels a side</source>
        <translation>Una imagen de metarchivo puede medir como mucho %1 píxeles por lado</translation>
    </message>
    <message>
        <source>There is no picture format with the code %1</source>
        <translation>No existe ningún formato de imagen con el código %1</translation>
    </message>
    <message>
        <source>Pictures cannot be saved as %1</source>
        <translation>Las imágenes no se pueden guardar como %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 pictures can be written up to %2 pixels a side</source>
        <translation>Las imágenes %1 se pueden escribir con hasta %2 píxeles por lado</translation>
    </message>
</context>
<context>
    <name>PngChunks</name>
    <message>
        <source>its %1 chunk has an impossible length</source>
        <translation>su bloque %1 tiene una longitud imposible</translation>
    </message>
    <message>
        <source>its %1 chunk announces %2 bytes, but the file holds %3</source>
        <translation>su bloque %1 anuncia %2 bytes, pero el archivo contiene %3</translation>
    </message>
    <message>
        <source>it holds more than %1 MB of metadata</source>
        <translation>contiene más de %1 MB de metadatos</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>File already exists. Do you wish to overwrite ?</source>
        <translation>El archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Already Exists</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <source>Murivista could not save the file &quot;%1&quot;: %2</source>
        <translation>Murivista no ha podido guardar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Error al guardar el archivo</translation>
    </message>
</context>
<context>
    <name>Properties</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Colours: 16.7M</source>
        <translation>Colores: 16.7M</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>Picture properties</source>
        <translation>Propiedades de la imagen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>RemoteCommand</name>
    <message>
        <source>Murivista is not running</source>
        <translation>Murivista no está en marcha</translation>
    </message>
    <message>
        <source>Murivista did not end; its library window may be busy</source>
        <translation>Murivista no se ha cerrado; puede que su ventana de biblioteca esté ocupada</translation>
    </message>
    <message>
        <source>Murivista refused the command</source>
        <translation>Murivista ha rechazado la orden</translation>
    </message>
    <message>
        <source>the Murivista answering on %1 belongs to another user; nothing was sent to it</source>
        <translation>el Murivista que responde en %1 pertenece a otro usuario; no se le ha enviado nada</translation>
    </message>
    <message>
        <source>another Murivista uses %1 but does not answer</source>
        <translation>otro Murivista usa %1 pero no responde</translation>
    </message>
</context>
<context>
    <name>Rotation</name>
    <message>
        <source>There Are No Pictures In The Database To Switch Between.</source>
        <translation>No hay imágenes en la base de datos entre las que cambiar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A fatal error has occured. This could be due to the program crashing last time it was run. Attempting to recover. Please rerun this program</source>
        <translation>Se ha producido un error grave. Puede deberse a que el programa falló la última vez que se ejecutó. Se intentará recuperar. Vuelva a ejecutar este programa</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Error grave</translation>
    </message>
</context>
<context>
    <name>RuntimeDirectoryPosix</name>
    <message>
        <source>it is not a directory</source>
        <translation>no es un directorio</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>other users may enter it</source>
        <translation>otros usuarios pueden entrar en él</translation>
    </message>
</context>
<context>
    <name>SaveAsIcon</name>
    <message>
        <source>there is no thumbnail to save</source>
        <translation>no hay ninguna miniatura que guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Icons (*.ICO)|*.ico|Bitmap (*.BMP)|*.bmp|</source>
        <translation>Iconos (*.ICO)|*.ico|Mapa de bits (*.BMP)|*.bmp|</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>there is no private directory for its lock file (%1)</source>
        <translation>no hay ningún directorio privado para su archivo de bloqueo (%1)</translation>
    </message>
    <message>
        <source>its lock file could not be created in %1 (%2)</source>
        <translation>no se ha podido crear su archivo de bloqueo en %1 (%2)</translation>
    </message>
    <message>
        <source>this Murivista belongs to another user</source>
        <translation>este Murivista pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>Wave Files (*.WAV)|*.wav|</source>
        <translation>Archivos Wave (*.WAV)|*.wav|</translation>
    </message>
    <message>
        <source>The name of this sound file holds characters that the library file cannot keep. Please rename the file or choose another one.</source>
        <translation>El nombre de este archivo de sonido contiene caracteres que el archivo de biblioteca no puede guardar. Cambie el nombre del archivo o elija otro.</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Elegir archivo de sonido</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Reproducir sonido</translation>
    </message>
</context>
<context>
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>TaskBar</name>
    <message>
        <source>Murivista was unable to find this picture, this could be due to the file, or folder that contains the image, has been renamed or deleted. This is classed as a fatal error and Murivista will now shut down. To fix this error, simply restart Murivista, and the image database will be recalculated.</source>
        <translation>Murivista no ha encontrado esta imagen; puede que el archivo, o la carpeta que contiene la imagen, se haya renombrado o eliminado. Se considera un error grave y Murivista se cerrará ahora. Para solucionarlo, basta con volver a iniciar Murivista y la base de datos de imágenes se volverá a calcular.</translation>
    </message>
    <message>
        <source>Error Loading Image</source>
        <translation>Error al cargar la imagen</translation>
    </message>
    <message>
        <source>&amp;Wallpaper Settings</source>
        <translation>&amp;Ajustes del fondo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Change To</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Murivista could not find a notification area on this desktop, so its icon cannot be shown. Murivista keeps running and changes the wallpaper as set in its options. To reach it, right-click Murivista in the applications menu or dock (Change Wallpaper, Wallpaper Settings, Quit), start Murivista again to open its library window, or use the commands &quot;murivista --change&quot;, &quot;--previous&quot;, &quot;--pause&quot;, &quot;--resume&quot; and &quot;--quit&quot;. The icon appears as soon as a notification area is started.</source>
        <translation>Murivista no ha encontrado ningún área de notificación en este escritorio, así que no puede mostrar su icono. Murivista sigue en marcha y cambia el fondo según sus opciones. Para llegar a él, haga clic derecho en Murivista en el menú de aplicaciones o en el dock (Cambiar fondo, Ajustes del fondo, Salir), vuelva a iniciar Murivista para abrir su ventana de biblioteca, o use las órdenes «murivista --change», «--previous», «--pause», «--resume» y «--quit». El icono aparecerá en cuanto se inicie un área de notificación.</translation>
    </message>
    <message>
        <source>&amp;Pause Changes</source>
        <translation>&amp;Pausar los cambios</translation>
    </message>
</context>
<context>
    <name>TaskBarCommands</name>
    <message>
        <source>no picture was shown before this one since Murivista started</source>
        <translation>no se ha mostrado ninguna imagen antes de esta desde que se inició Murivista</translation>
    </message>
    <message>
        <source>the picture shown before is no longer in the library</source>
        <translation>la imagen mostrada antes ya no está en la biblioteca</translation>
    </message>
</context>
<context>
    <name>TaskBarRequests</name>
    <message>
        <source>Murivista is already running. Its icon is in the notification area.</source>
        <translation>Murivista ya está en marcha. Su icono está en el área de notificación.</translation>
    </message>
    <message>
        <source>Murivista is already running, but this desktop has no notification area to show its icon in. The icon appears as soon as a notification area is started. Until then, &quot;murivista --change&quot; changes the wallpaper and &quot;murivista --quit&quot; ends Murivista.</source>
        <translation>Murivista ya está en marcha, pero este escritorio no tiene área de notificación donde mostrar su icono. El icono aparecerá en cuanto se inicie un área de notificación. Mientras tanto, «murivista --change» cambia el fondo y «murivista --quit» cierra Murivista.</translation>
    </message>
    <message>
        <source>Murivista is ending</source>
        <translation>Murivista se está cerrando</translation>
    </message>
    <message>
        <source>Murivista is still starting; try again when it is done</source>
        <translation>Murivista todavía se está iniciando; vuelva a intentarlo cuando termine</translation>
    </message>
    <message>
        <source>a dialog of Murivista is open; close it first</source>
        <translation>hay un diálogo de Murivista abierto; ciérrelo primero</translation>
    </message>
    <message>
        <source>Murivista is changing the wallpaper; try again when it is done</source>
        <translation>Murivista está cambiando el fondo; vuelva a intentarlo cuando termine</translation>
    </message>
    <message>
        <source>the library window of Murivista is open; close it first</source>
        <translation>la ventana de biblioteca de Murivista está abierta; ciérrela primero</translation>
    </message>
    <message>
        <source>no picture of Murivista is on the desktop</source>
        <translation>no hay ninguna imagen de Murivista en el escritorio</translation>
    </message>
</context>
<context>
    <name>ThumbnailLimit</name>
    <message>
        <source>You do not have enough free system resources to load in more than 400 thumbnail images, thumbnails have been disabled.</source>
        <translation>No hay recursos del sistema suficientes para cargar más de 400 miniaturas; se han desactivado las miniaturas.</translation>
    </message>
    <message>
        <source>Not enough free resources</source>
        <translation>No hay recursos libres suficientes</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Current Picture</source>
        <translation>Imagen actual</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>&amp;Next Wallpaper</source>
        <translation>Fondo &amp;siguiente</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>TreeLayout</name>
    <message>
        <source>%1 Images In %2 Folders.</source>
        <translation>%1 imágenes en %2 carpetas.</translation>
    </message>
</context>
<context>
    <name>ViewAVI</name>
    <message>
        <source>The library holds no picture named &quot;%1&quot;.</source>
        <translation>La biblioteca no contiene ninguna imagen llamada «%1».</translation>
    </message>
    <message>
        <source>The file of this picture, &quot;%1&quot;, no longer exists.</source>
        <translation>El archivo de esta imagen, «%1», ya no existe.</translation>
    </message>
    <message>
        <source>The frames of &quot;%1&quot; cannot be read: %2</source>
        <translation>Los fotogramas de «%1» no se pueden leer: %2</translation>
    </message>
    <message>
        <source>The first frame of &quot;%1&quot; cannot be read.</source>
        <translation>El primer fotograma de «%1» no se puede leer.</translation>
    </message>
    <message>
        <source>Total Frames : </source>
        <translation>Fotogramas en total: </translation>
    </message>
    <message>
        <source>its video cannot be decoded</source>
        <translation>su vídeo no se puede descodificar</translation>
    </message>
    <message>
        <source> No frame can be picked.</source>
        <translation> No se puede elegir ningún fotograma.</translation>
    </message>
    <message>
        <source>Pick Frame</source>
        <translation>Elegir fotograma</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotograma</translation>
    </message>
    <message>
        <source>Frame number</source>
        <translation>Número de fotograma</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>VipsBridge</name>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
</context>
<context>
    <name>VipsLoader</name>
    <message>
        <source>Cannot read the picture %1: the imaging module is missing</source>
        <translation>No se puede leer la imagen %1: falta el módulo de imágenes</translation>
    </message>
    <message>
        <source>the imaging module is missing</source>
        <translation>falta el módulo de imágenes</translation>
    </message>
</context>
<context>
    <name>VipsPendingPicture</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large</source>
        <translation>%1 x %2 píxeles es demasiado grande</translation>
    </message>
</context>
<context>
    <name>WallpaperApplier</name>
    <message>
        <source>Error changing wallpaper</source>
        <translation>Error al cambiar el fondo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;murivista --help&apos;.</source>
        <translation>Pruebe «murivista --help».</translation>
    </message>
    <message>
        <source>a part of the program is missing: %1</source>
        <translation>falta una parte del programa: %1</translation>
    </message>
</context>
</TS>
