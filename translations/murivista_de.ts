<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Murivista keeps your pictures in a library of named folders and makes them your desktop wallpaper in turn: at start-up, on a timer, or whenever you ask from its icon in the notification area.</source>
        <translation>Murivista verwaltet Ihre Bilder in einer Bibliothek benannter Ordner und macht sie nacheinander zu Ihrem Desktop-Hintergrund: beim Start, nach einem Zeitplan oder wann immer Sie es über das Symbol im Benachrichtigungsbereich wünschen.</translation>
    </message>
    <message>
        <source>Warning: the library only points at your picture files. A picture that is moved, renamed or deleted leaves the library the next time it is read. Murivista comes with no warranty of any kind.</source>
        <translation>Achtung: Die Bibliothek verweist nur auf Ihre Bilddateien. Ein Bild, das verschoben, umbenannt oder gelöscht wird, verschwindet beim nächsten Lesen aus der Bibliothek. Murivista wird ohne jegliche Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
</context>
<context>
    <name>AgentBus</name>
    <message>
        <source>there is no session bus</source>
        <translation>es gibt keinen Sitzungsbus</translation>
    </message>
    <message>
        <source>this Murivista belongs to another user</source>
        <translation>dieses Murivista gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>no action %1</source>
        <translation>keine Aktion %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file was replaced, but its directory could not be written to the disk: %1</source>
        <translation>die Datei wurde ersetzt, aber ihr Verzeichnis konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>nur %1 von %2 Bytes erreichten den Datenträger</translation>
    </message>
    <message>
        <source>the file was put in place already</source>
        <translation>die Datei wurde bereits an ihren Platz gelegt</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the directory %1</source>
        <translation>das Verzeichnis %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the program&apos;s path %1 cannot be started from an autostart entry</source>
        <translation>der Pfad des Programms %1 kann nicht aus einem Autostart-Eintrag gestartet werden</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown argument: %1</source>
        <translation>unbekanntes Argument: %1</translation>
    </message>
    <message>
        <source>--home needs a directory</source>
        <translation>--home braucht ein Verzeichnis</translation>
    </message>
    <message>
        <source>give only one command</source>
        <translation>geben Sie nur einen Befehl an</translation>
    </message>
    <message>
        <source>--set needs a picture file</source>
        <translation>--set braucht eine Bilddatei</translation>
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
        <translation>Aufruf: murivista [--home VERZ] [BEFEHL]

Murivista verwaltet eine Bibliothek von Bildern und wechselt daraus den
Desktop-Hintergrund: beim Start, nach einem Zeitplan oder über sein Symbol
im Benachrichtigungsbereich.

  --home VERZ  Bibliothek, Einstellungen und Vorschaubilder in VERZ ablegen

Befehle:
  --change     jetzt zum nächsten Hintergrund wechseln, wie „Wechseln“ im
               Menü des Symbols
  --previous   zum zuvor gezeigten Bild zurückgehen (wiederholbar); --change
               geht dann vorwärts durch die seither gezeigten Bilder
  --pause      die zeitgesteuerten Wechsel anhalten, bis --resume
  --resume     die zeitgesteuerten Wechsel wieder aufnehmen
  --set DATEI  das Bild DATEI jetzt zeigen, in seinem Stil in der Bibliothek
               oder im automatischen Stil (DATEI kommt nicht in die Bibliothek)
  --current    Pfad, Ordner und Stil des gezeigten Bildes ausgeben, je eine
               Zeile
  --settings   das Bibliotheksfenster öffnen
  --quit       Murivista beenden, wie „Beenden“ im Menü des Symbols
  --help       diesen Text zeigen
  --version    die Version zeigen

Die Befehle gehen an das Murivista, das bereits für dasselbe Verzeichnis
läuft; --change, --set und --settings starten es, wenn keines läuft. Ein
Befehl, der gerade nicht ausgeführt werden kann (ein Dialog von Murivista
oder sein Bibliotheksfenster ist offen), nennt den Grund und endet mit
Status 1. Ein Start ohne Befehl öffnet, während Murivista läuft, dessen
Bibliotheksfenster.

Ohne --home ist das Verzeichnis des Programms $MURIVISTA_HOME, sonst das
eigene Verzeichnis des Programms, wenn es eine portable Kopie enthält, sonst
$XDG_DATA_HOME/murivista (~/.local/share/murivista).
MURIVISTA_DESKTOP nennt die zu verwendende Hintergrund-Schnittstelle.
</translation>
    </message>
</context>
<context>
    <name>DamagedLibrary</name>
    <message>
        <source>Murivista could not read all of its library file &quot;%1&quot; and has loaded only the part before the damage. %2</source>
        <translation>Murivista konnte seine Bibliotheksdatei „%1“ nicht vollständig lesen und hat nur den Teil vor der beschädigten Stelle geladen. %2</translation>
    </message>
    <message>
        <source>A copy of the whole file is kept as &quot;%1&quot;.</source>
        <translation>Eine Kopie der ganzen Datei liegt unter „%1“.</translation>
    </message>
    <message>
        <source>No copy of the file could be kept: %1.</source>
        <translation>Es konnte keine Kopie der Datei angelegt werden: %1.</translation>
    </message>
</context>
<context>
    <name>DetailsPane</name>
    <message>
        <source>Centred On Screen</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Tiled On Screen</source>
        <translation>Gekachelt</translation>
    </message>
    <message>
        <source>Stretched To Fit</source>
        <translation>Gestreckt</translation>
    </message>
    <message>
        <source>Scale To Fit</source>
        <translation>Eingepasst</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>Wallpaper Style</source>
        <translation>Hintergrundstil</translation>
    </message>
    <message>
        <source>File Details</source>
        <translation>Dateidetails</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Save As Icon</source>
        <translation>Als Symbol speichern</translation>
    </message>
</context>
<context>
    <name>DetailsText</name>
    <message>
        <source>%1 Bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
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
        <translation>Sie versuchen, die Bilder eines ganzen Laufwerks in die Datenbank aufzunehmen. Das kann je nach Größe und Verzeichnisaufbau des Laufwerks zwischen 1 und 30 Minuten dauern. Möchten Sie wirklich fortfahren</translation>
    </message>
    <message>
        <source>Lengthy Processing Detected</source>
        <translation>Lange Verarbeitung erwartet</translation>
    </message>
    <message>
        <source>The directory %1 has not been added to the database</source>
        <translation>Das Verzeichnis %1 wurde nicht in die Datenbank aufgenommen</translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation>Das Bild %1 wurde nicht in die Datenbank aufgenommen</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); Murivista needs a desktop session</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); Murivista braucht eine Desktop-Sitzung</translation>
    </message>
</context>
<context>
    <name>DropHandling</name>
    <message>
        <source>Do you wish to assign a generic sound to all of the images which are added. (No sounds will be assigned if you select no).</source>
        <translation>Möchten Sie allen hinzugefügten Bildern einen gemeinsamen Klang zuweisen? (Bei „Nein“ werden keine Klänge zugewiesen.)</translation>
    </message>
    <message>
        <source>Assign Sounds ?</source>
        <translation>Klänge zuweisen?</translation>
    </message>
    <message>
        <source>Wave Files (*.WAV)|*.wav|</source>
        <translation>Wave-Dateien (*.WAV)|*.wav|</translation>
    </message>
    <message>
        <source>The sound file %1 has not been assigned</source>
        <translation>Die Klangdatei %1 wurde nicht zugewiesen</translation>
    </message>
    <message>
        <source>You Must Create At Least One Folder First</source>
        <translation>Sie müssen zuerst mindestens einen Ordner anlegen</translation>
    </message>
    <message>
        <source>No Folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation>Das Bild %1 wurde nicht in die Datenbank aufgenommen</translation>
    </message>
    <message>
        <source>Loading In New Images. Please Wait ...</source>
        <translation>Neue Bilder werden geladen. Bitte warten ...</translation>
    </message>
</context>
<context>
    <name>FileExaminer</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>no picture or video found</source>
        <translation>kein Bild und kein Video gefunden</translation>
    </message>
    <message>
        <source>not a one-plane GEM IMG file</source>
        <translation>keine einschichtige GEM-IMG-Datei</translation>
    </message>
    <message>
        <source>the file ends before its pixels do</source>
        <translation>die Datei endet vor ihren Bildpunkten</translation>
    </message>
    <message>
        <source>its frames are too large</source>
        <translation>seine Einzelbilder sind zu groß</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large a picture</source>
        <translation>%1 x %2 Pixel sind zu groß für ein Bild</translation>
    </message>
    <message>
        <source>%1 files cannot be read</source>
        <translation>%1-Dateien können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>You have not run this program before. You will now be taken into the options screen. If you press cancel on the next screen, the defaults will be assumed</source>
        <translation>Sie haben dieses Programm noch nie gestartet. Es öffnen sich nun die Optionen. Wenn Sie dort auf „Abbrechen“ klicken, gelten die Voreinstellungen</translation>
    </message>
    <message>
        <source>Welcome To Murivista</source>
        <translation>Willkommen bei Murivista</translation>
    </message>
</context>
<context>
    <name>FolderNaming</name>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Please enter the new name for the selected folder.</source>
        <translation>Bitte geben Sie den neuen Namen des gewählten Ordners ein.</translation>
    </message>
    <message>
        <source>Folder Name Must Be Text Only</source>
        <translation>Der Ordnername darf nur aus Text bestehen</translation>
    </message>
    <message>
        <source>The folder name holds a line break, a tab or another character that the library file cannot keep.</source>
        <translation>Der Ordnername enthält einen Zeilenumbruch, einen Tabulator oder ein anderes Zeichen, das die Bibliotheksdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Folder Name Must Not Be Blank</source>
        <translation>Der Ordnername darf nicht leer sein</translation>
    </message>
    <message>
        <source>Folder Already Exists. Please pick a new name.</source>
        <translation>Der Ordner ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Already Exists.</source>
        <translation>Bereits vorhanden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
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
        <translation>Windows-Bitmap</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>JPEG-compressed TIFF</source>
        <translation>JPEG-komprimiertes TIFF</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows-Metadatei</translation>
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
        <translation>WordPerfect-Grafik</translation>
    </message>
    <message>
        <source>Sun raster</source>
        <translation>Sun-Raster</translation>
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
        <translation>Windows-Symbol</translation>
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
        <translation>Portable Anymap</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI-Video</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>Frmmain</name>
    <message>
        <source>Loading Thumbnails. Please Wait ...</source>
        <translation>Vorschaubilder werden geladen. Bitte warten ...</translation>
    </message>
    <message>
        <source>Clearing Cache, Please Wait ...</source>
        <translation>Zwischenspeicher wird geleert, bitte warten ...</translation>
    </message>
    <message>
        <source>Unable to load next picture due to changes in the image database. Sequence will now be restarted.</source>
        <translation>Das nächste Bild kann wegen Änderungen in der Bilddatenbank nicht geladen werden. Die Reihenfolge beginnt nun von vorn.</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Neubeginn</translation>
    </message>
    <message>
        <source>Murivista could not put this picture on the clipboard: </source>
        <translation>Murivista konnte dieses Bild nicht in die Zwischenablage legen: </translation>
    </message>
    <message>
        <source>Error Copying Image</source>
        <translation>Fehler beim Kopieren des Bildes</translation>
    </message>
    <message>
        <source>There is no data which can be pasted on the clipboard.</source>
        <translation>In der Zwischenablage sind keine Daten, die eingefügt werden können.</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Re-Scaling Image ...</source>
        <translation>Bild wird neu skaliert ...</translation>
    </message>
    <message>
        <source>Copying Image ... </source>
        <translation>Bild wird kopiert ... </translation>
    </message>
    <message>
        <source>no picture of the library is selected.</source>
        <translation>kein Bild der Bibliothek ist ausgewählt.</translation>
    </message>
    <message>
        <source>there is no clipboard to put it on.</source>
        <translation>es gibt keine Zwischenablage, in die es gelegt werden kann.</translation>
    </message>
    <message>
        <source>Please choose the folder for the new image first: select the folder, or a picture in it, and paste again.</source>
        <translation>Bitte wählen Sie zuerst den Ordner für das neue Bild: Markieren Sie den Ordner oder ein Bild darin und fügen Sie erneut ein.</translation>
    </message>
    <message>
        <source>No Folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Pasting In New Image. Please Wait ...</source>
        <translation>Neues Bild wird eingefügt. Bitte warten ...</translation>
    </message>
    <message>
        <source>The new image was saved as &quot;%1&quot;, but it has not been added to the library: Murivista could not read the file back or make its thumbnail.</source>
        <translation>Das neue Bild wurde als „%1“ gespeichert, aber nicht in die Bibliothek aufgenommen: Murivista konnte die Datei nicht wieder lesen oder ihr Vorschaubild erstellen.</translation>
    </message>
    <message>
        <source>Error Adding Image</source>
        <translation>Fehler beim Hinzufügen des Bildes</translation>
    </message>
    <message>
        <source>Please choose the directory and filename for the new image.</source>
        <translation>Bitte wählen Sie Verzeichnis und Dateinamen für das neue Bild.</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>Your filename must not contain more than one full stop.</source>
        <translation>Der Dateiname darf höchstens einen Punkt enthalten.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The new image cannot be saved as %1</source>
        <translation>Das neue Bild kann nicht als %1 gespeichert werden</translation>
    </message>
    <message>
        <source>File already exists in array. Press OK to choose a new filename, or cancel to abort this process</source>
        <translation>Die Datei ist bereits vorhanden. Klicken Sie auf „OK“, um einen neuen Dateinamen zu wählen, oder auf „Abbrechen“, um den Vorgang abzubrechen</translation>
    </message>
    <message>
        <source>Already Exists</source>
        <translation>Bereits vorhanden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Create New Folder</source>
        <translation>&amp;Neuen Ordner anlegen</translation>
    </message>
    <message>
        <source>&amp;Remove All Folders</source>
        <translation>&amp;Alle Ordner entfernen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Cut Selected Image</source>
        <translation>Gewähltes Bild &amp;ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy Selected Image</source>
        <translation>Gewähltes Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste New Image</source>
        <translation>Neues Bild &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Find Image</source>
        <translation>Bild &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Generic Change</source>
        <translation>&amp;Gemeinsam ändern</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Redraw All Thumbnails</source>
        <translation>Alle Vorschaubilder &amp;neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Using Murivista</source>
        <translation>&amp;Hilfe zu Murivista</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Delete All Folders</source>
        <translation>Alle Ordner löschen</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Cut Selected Image</source>
        <translation>Gewähltes Bild ausschneiden</translation>
    </message>
    <message>
        <source>Copy Selected Image</source>
        <translation>Gewähltes Bild kopieren</translation>
    </message>
    <message>
        <source>Paste New Image</source>
        <translation>Neues Bild einfügen</translation>
    </message>
    <message>
        <source>Pick Frame From Animation</source>
        <translation>Einzelbild aus Animation wählen</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Redraw All Thumbnails</source>
        <translation>Alle Vorschaubilder neu zeichnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>P&amp;ick Frame</source>
        <translation>Einzel&amp;bild wählen</translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation>&amp;Wechseln zu</translation>
    </message>
    <message>
        <source>Please type the string you would like to search for.</source>
        <translation>Bitte geben Sie den Text ein, nach dem gesucht werden soll.</translation>
    </message>
    <message>
        <source>Find In Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <source>Searching For File, Please Wait ...</source>
        <translation>Datei wird gesucht, bitte warten ...</translation>
    </message>
    <message>
        <source>Search String Could Not Be Found</source>
        <translation>Der Suchtext wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Loading Image ...</source>
        <translation>Bild wird geladen ...</translation>
    </message>
    <message>
        <source>Scaling Image ...</source>
        <translation>Bild wird skaliert ...</translation>
    </message>
    <message>
        <source>The picture that you have chosen could not be read, so it cannot be shown: </source>
        <translation>Das gewählte Bild konnte nicht gelesen werden und kann daher nicht angezeigt werden: </translation>
    </message>
    <message>
        <source>Error Loading Picture</source>
        <translation>Fehler beim Laden des Bildes</translation>
    </message>
    <message>
        <source>The picture that you have chosen, no longer exists. This picture will not be shown, and will not appear as your backdrop. You can delete this link by pressing &apos;DELETE&apos; once you have closed this message box.</source>
        <translation>Das gewählte Bild ist nicht mehr vorhanden. Es wird weder angezeigt noch als Hintergrund verwendet. Sie können diesen Verweis mit der Taste ‚ENTF‘ löschen, sobald Sie diese Meldung geschlossen haben.</translation>
    </message>
    <message>
        <source>Redrawing Thumbnails, Please Wait ...</source>
        <translation>Vorschaubilder werden neu gezeichnet, bitte warten ...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all the folders, this action is permanent !! </source>
        <translation>Möchten Sie wirklich alle Ordner entfernen? Das lässt sich nicht rückgängig machen! </translation>
    </message>
    <message>
        <source>Clearing Caches, Please Wait ...</source>
        <translation>Zwischenspeicher werden geleert, bitte warten ...</translation>
    </message>
    <message>
        <source>Murivista could not remove the library file &quot;%1&quot;, so the folders and thumbnails have been kept: %2</source>
        <translation>Murivista konnte die Bibliotheksdatei „%1“ nicht entfernen, daher wurden Ordner und Vorschaubilder behalten: %2</translation>
    </message>
    <message>
        <source>Murivista could not paste the image: </source>
        <translation>Murivista konnte das Bild nicht einfügen: </translation>
    </message>
    <message>
        <source>Error Pasting Image</source>
        <translation>Fehler beim Einfügen des Bildes</translation>
    </message>
</context>
<context>
    <name>GetDir</name>
    <message>
        <source>Get Directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Drive</source>
        <translation>&amp;Laufwerk</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h1&gt;Murivista Help&lt;/h1&gt;&lt;p&gt;The help file &lt;code&gt;%1&lt;/code&gt; could not be read: %2.&lt;/p&gt;&lt;p&gt;Remove it, or put a readable page in its place, to see the help that comes with Murivista.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Murivista-Hilfe&lt;/h1&gt;&lt;p&gt;Die Hilfedatei &lt;code&gt;%1&lt;/code&gt; konnte nicht gelesen werden: %2.&lt;/p&gt;&lt;p&gt;Entfernen Sie sie oder ersetzen Sie sie durch eine lesbare Seite, um die mitgelieferte Hilfe von Murivista zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Murivista Help</source>
        <translation>Murivista-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>HomeAccess</name>
    <message>
        <source>Murivista cannot keep its files in the directory &quot;%1&quot;: %2.

Start it with --home DIR, or set MURIVISTA_HOME, to use a directory you may write to.</source>
        <translation>Murivista kann seine Dateien nicht im Verzeichnis „%1“ ablegen: %2.

Starten Sie es mit --home VERZ oder setzen Sie MURIVISTA_HOME, um ein Verzeichnis zu verwenden, in das Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>the directory could not be created</source>
        <translation>das Verzeichnis konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Murivista cannot start: %1.

Set XDG_RUNTIME_DIR to a directory of your own that no other user may enter.</source>
        <translation>Murivista kann nicht starten: %1.

Setzen Sie XDG_RUNTIME_DIR auf ein eigenes Verzeichnis, das kein anderer Benutzer betreten darf.</translation>
    </message>
</context>
<context>
    <name>ImagingControl</name>
    <message>
        <source>There is no picture to work on</source>
        <translation>Es gibt kein Bild zum Bearbeiten</translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>Das Bild %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Only one page can be loaded at a time</source>
        <translation>Es kann nur eine Seite auf einmal geladen werden</translation>
    </message>
    <message>
        <source>Pages cannot be added to an existing file</source>
        <translation>Einer vorhandenen Datei können keine Seiten hinzugefügt werden</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the picture on the clipboard (%1, %2 bytes) cannot be read: %3</source>
        <translation>das Bild in der Zwischenablage (%1, %2 Bytes) kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>the picture on the clipboard cannot be read</source>
        <translation>das Bild in der Zwischenablage kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large a picture</source>
        <translation>%1 x %2 Pixel sind zu groß für ein Bild</translation>
    </message>
</context>
<context>
    <name>JpegScaledDecoder</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>LeftOutEntries</name>
    <message>
        <source>Directories that cannot be read</source>
        <translation>Verzeichnisse, die nicht gelesen werden können</translation>
    </message>
    <message>
        <source>Files that cannot be read</source>
        <translation>Dateien, die nicht gelesen werden können</translation>
    </message>
    <message>
        <source>FIFOs, devices and sockets</source>
        <translation>FIFOs, Geräte und Sockets</translation>
    </message>
    <message>
        <source>Files whose names begin or end with a blank</source>
        <translation>Dateien, deren Namen mit einem Leerzeichen beginnen oder enden</translation>
    </message>
    <message>
        <source>%1: %2 (the first: %3)</source>
        <translation>%1: %2 (die erste: %3)</translation>
    </message>
    <message>
        <source>Some entries were not added to the database:
</source>
        <translation>Einige Einträge wurden nicht in die Datenbank aufgenommen:
</translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation>Ausgelassene Einträge</translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>Some pictures have been removed due to an error whilst loading. This could be caused by the file or folder in which it is contained being moved or deleted. This problem could also be caused if the file has been corrupted by another application.</source>
        <translation>Einige Bilder wurden wegen eines Fehlers beim Laden entfernt. Das kann daran liegen, dass die Datei oder der Ordner, in dem sie liegt, verschoben oder gelöscht wurde. Es kann auch daran liegen, dass ein anderes Programm die Datei beschädigt hat.</translation>
    </message>
    <message>
        <source>Error Loading File </source>
        <translation>Fehler beim Laden der Datei </translation>
    </message>
</context>
<context>
    <name>LibraryText</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>LibraryTree</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
</context>
<context>
    <name>MagickEncoder</name>
    <message>
        <source>ImageMagick wrote nothing</source>
        <translation>ImageMagick hat nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>MultiSelect</name>
    <message>
        <source>Folder Name: </source>
        <translation>Ordnername: </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Generic Change</source>
        <translation>Gemeinsam ändern</translation>
    </message>
    <message>
        <source>&amp;Sound File</source>
        <translation>&amp;Klangdatei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>&amp;Wallpaper Style</source>
        <translation>&amp;Hintergrundstil</translation>
    </message>
    <message>
        <source>Centred On Screen</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Tiled On Screen</source>
        <translation>Gekachelt</translation>
    </message>
    <message>
        <source>Stretched To Fit</source>
        <translation>Gestreckt</translation>
    </message>
    <message>
        <source>Scale To Fit</source>
        <translation>Eingepasst</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>NewImageName</name>
    <message>
        <source>All Supported Images|*.CMP;*.JPG;*.JTIF;*.TIF;*.TIFF;*.BMP;*.FPX;*.PCX;*.WMF;*.PSD;*.PNG;*.TGA;*.EPS;*.RAS;*.WPG;*.PCT;*.MAC;*.IMG;*.MSP|JFIF (*.JPG)|*.jpg|Windows Bitmap (*.BMP)|*.bmp|ZSoft PCX (*.PCX)|*.pcx|Windows Meta File (*.WMF)|*.wmf|Adobe Photoshop (*.PSD)|*.psd|Portable Network Graphics (*.PNG)|*.png|TARGA (*.TGA)|*.tga|Tagged Image File Format (*.TIFF)|*.TIF;*.TIFF|LEAD (*.CMP)|*.cmp|JTIF (*.JTIF)|*.JTIF|Kodak FlashPix (*.FPX)|*.fpx|Encapsulated PostScript (*.EPS)|*.eps|Sun Raster (*.RAS)|*.ras|Word Perfect (*.WPG)|*.wpg|MacPict (*.PCT)|*.pct|MacPaint (*.MAC)|*.MAC|GEM Image (*.IMG)|*.img|Microsoft Paint (*.MSP)|*.msp|</source>
        <translation>Alle unterstützten Bilder|*.CMP;*.JPG;*.JTIF;*.TIF;*.TIFF;*.BMP;*.FPX;*.PCX;*.WMF;*.PSD;*.PNG;*.TGA;*.EPS;*.RAS;*.WPG;*.PCT;*.MAC;*.IMG;*.MSP|JFIF (*.JPG)|*.jpg|Windows-Bitmap (*.BMP)|*.bmp|ZSoft PCX (*.PCX)|*.pcx|Windows-Metadatei (*.WMF)|*.wmf|Adobe Photoshop (*.PSD)|*.psd|Portable Network Graphics (*.PNG)|*.png|TARGA (*.TGA)|*.tga|Tagged Image File Format (*.TIFF)|*.TIF;*.TIFF|LEAD (*.CMP)|*.cmp|JTIF (*.JTIF)|*.JTIF|Kodak FlashPix (*.FPX)|*.fpx|Encapsulated PostScript (*.EPS)|*.eps|Sun Raster (*.RAS)|*.ras|Word Perfect (*.WPG)|*.wpg|MacPict (*.PCT)|*.pct|MacPaint (*.MAC)|*.MAC|GEM Image (*.IMG)|*.img|Microsoft Paint (*.MSP)|*.msp|</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <translation>&amp;Verzeichnisse</translation>
    </message>
    <message>
        <source>Image &amp;Adding</source>
        <translation>Bilder &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Image Display</source>
        <translation>Bildan&amp;zeige</translation>
    </message>
    <message>
        <source>Image P&amp;roperties</source>
        <translation>Bild&amp;eigenschaften</translation>
    </message>
    <message>
        <source>M&amp;ultiple Monitors</source>
        <translation>Mehrere &amp;Monitore</translation>
    </message>
    <message>
        <source>One Picture On &amp;Every Monitor</source>
        <translation>Ein Bild auf &amp;jedem Monitor</translation>
    </message>
    <message>
        <source>A &amp;Picture For Each Monitor</source>
        <translation>Ein eigenes &amp;Bild für jeden Monitor</translation>
    </message>
    <message>
        <source>Match Pictures To The Monitor&apos;s &amp;Shape</source>
        <translation>Bilder der &amp;Form des Monitors anpassen</translation>
    </message>
    <message>
        <source>One Picture Across A&amp;ll Monitors</source>
        <translation>Ein Bild über a&amp;lle Monitore</translation>
    </message>
    <message>
        <source>This desktop shows one picture on every monitor: it cannot be given a picture for each monitor or one across them all.</source>
        <translation>Diese Arbeitsfläche zeigt auf jedem Monitor dasselbe Bild: Sie kann weder jedem Monitor ein eigenes Bild geben noch ein Bild über alle Monitore legen.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Klänge abspielen</translation>
    </message>
    <message>
        <source>D&amp;elete Confirmation</source>
        <translation>&amp;Löschen bestätigen</translation>
    </message>
    <message>
        <source>&amp;Load Thumbnails In Settings</source>
        <translation>&amp;Vorschaubilder in der Bibliothek laden</translation>
    </message>
    <message>
        <source>&amp;New Backdrop On Startup</source>
        <translation>&amp;Neuer Hintergrund beim Start</translation>
    </message>
    <message>
        <source>Change On &amp;Timer</source>
        <translation>Nach &amp;Zeit wechseln</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Stunden</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>&amp;Start Murivista When I Log In</source>
        <translation>Murivista bei der &amp;Anmeldung starten</translation>
    </message>
    <message>
        <source>Default &amp;Sound Directory</source>
        <translation>Standardverzeichnis für &amp;Klänge</translation>
    </message>
    <message>
        <source>Default Icon Sa&amp;ve Directory</source>
        <translation>Standardverzeichnis zum Speichern von &amp;Symbolen</translation>
    </message>
    <message>
        <source>Choose default sound directory</source>
        <translation>Standardverzeichnis für Klänge wählen</translation>
    </message>
    <message>
        <source>Choose default icon save directory</source>
        <translation>Standardverzeichnis zum Speichern von Symbolen wählen</translation>
    </message>
    <message>
        <source>Automatically &amp;Set Wallpaper Style</source>
        <translation>Hintergrundstil &amp;automatisch wählen</translation>
    </message>
    <message>
        <source>Centre If Bigger Than</source>
        <translation>Zentrieren, wenn größer als</translation>
    </message>
    <message>
        <source>Tile If Smaller Than</source>
        <translation>Kacheln, wenn kleiner als</translation>
    </message>
    <message>
        <source>Stretch If Bigger Than</source>
        <translation>Strecken, wenn größer als</translation>
    </message>
    <message>
        <source>%1, width</source>
        <translation>%1, Breite</translation>
    </message>
    <message>
        <source>%1, height</source>
        <translation>%1, Höhe</translation>
    </message>
    <message>
        <source>Display Images In &amp;Tray Menu</source>
        <translation>Bilder im &amp;Symbolmenü zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Large Image In Main Screen</source>
        <translation>&amp;Großes Bild im Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>Show I&amp;mages In Order</source>
        <translation>Bilder der &amp;Reihe nach zeigen</translation>
    </message>
    <message>
        <source>&amp;Never Show Same Image Twice</source>
        <translation>&amp;Nie dasselbe Bild zweimal zeigen</translation>
    </message>
    <message>
        <source>Show Main Image Scal&amp;ed (Stretched Otherwise)</source>
        <translation>Hauptbild &amp;skaliert zeigen (sonst gestreckt)</translation>
    </message>
    <message>
        <source>Show &amp;Large Image In Property Dialogue</source>
        <translation>&amp;Großes Bild im Eigenschaftendialog zeigen</translation>
    </message>
    <message>
        <source>&amp;Number Of Colours</source>
        <translation>&amp;Anzahl der Farben</translation>
    </message>
    <message>
        <source>&amp;Bits Per Pixel</source>
        <translation>&amp;Bits pro Pixel</translation>
    </message>
    <message>
        <source>Show Number Of Colours In :</source>
        <translation>Farbanzahl anzeigen als:</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>PictureAdding</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation>Das Bild %1 wurde nicht in die Datenbank aufgenommen</translation>
    </message>
    <message>
        <source>The folder %1 has not been added to the database</source>
        <translation>Der Ordner %1 wurde nicht in die Datenbank aufgenommen</translation>
    </message>
    <message>
        <source>The Folder %1 Already Exists, The Folder Has Not Been Added To The Database.</source>
        <translation>Der Ordner %1 ist bereits vorhanden und wurde nicht in die Datenbank aufgenommen.</translation>
    </message>
    <message>
        <source>The folder %1 has not been added to the database: a picture has the same name, and the tree could not tell the two apart.</source>
        <translation>Der Ordner %1 wurde nicht in die Datenbank aufgenommen: Ein Bild trägt denselben Namen, und der Baum könnte die beiden nicht unterscheiden.</translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>Das Bild %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>PictureSaver</name>
    <message>
        <source>Cannot write %1 as %2: %3</source>
        <translation>%1 kann nicht als %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <source>A Windows bitmap cannot hold %1 bits per pixel</source>
        <translation>Eine Windows-Bitmap kann keine %1 Bits pro Pixel aufnehmen</translation>
    </message>
    <message>
        <source>A metafile picture can be at most %1 pixels a side</source>
        <translation>Ein Metafile-Bild darf höchstens %1 Pixel je Seite groß sein</translation>
    </message>
    <message>
        <source>There is no picture format with the code %1</source>
        <translation>Es gibt kein Bildformat mit dem Code %1</translation>
    </message>
    <message>
        <source>Pictures cannot be saved as %1</source>
        <translation>Bilder können nicht als %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 pictures can be written up to %2 pixels a side</source>
        <translation>%1-Bilder können bis zu %2 Pixel je Seite groß geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PngChunks</name>
    <message>
        <source>its %1 chunk has an impossible length</source>
        <translation>sein %1-Block hat eine unmögliche Länge</translation>
    </message>
    <message>
        <source>its %1 chunk announces %2 bytes, but the file holds %3</source>
        <translation>sein %1-Block kündigt %2 Bytes an, aber die Datei enthält %3</translation>
    </message>
    <message>
        <source>it holds more than %1 MB of metadata</source>
        <translation>sie enthält mehr als %1 MB Metadaten</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>File already exists. Do you wish to overwrite ?</source>
        <translation>Die Datei ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Already Exists</source>
        <translation>Bereits vorhanden</translation>
    </message>
    <message>
        <source>Murivista could not save the file &quot;%1&quot;: %2</source>
        <translation>Murivista konnte die Datei „%1“ nicht speichern: %2</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
</context>
<context>
    <name>Properties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Colours: 16.7M</source>
        <translation>Farben:  16.7M</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>Picture properties</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>RemoteCommand</name>
    <message>
        <source>Murivista is not running</source>
        <translation>Murivista läuft nicht</translation>
    </message>
    <message>
        <source>Murivista did not end; its library window may be busy</source>
        <translation>Murivista wurde nicht beendet; sein Bibliotheksfenster ist vielleicht beschäftigt</translation>
    </message>
    <message>
        <source>Murivista refused the command</source>
        <translation>Murivista hat den Befehl abgelehnt</translation>
    </message>
    <message>
        <source>the Murivista answering on %1 belongs to another user; nothing was sent to it</source>
        <translation>das Murivista, das auf %1 antwortet, gehört einem anderen Benutzer; ihm wurde nichts gesendet</translation>
    </message>
    <message>
        <source>another Murivista uses %1 but does not answer</source>
        <translation>ein anderes Murivista verwendet %1, antwortet aber nicht</translation>
    </message>
</context>
<context>
    <name>Rotation</name>
    <message>
        <source>There Are No Pictures In The Database To Switch Between.</source>
        <translation>In der Datenbank sind keine Bilder, zwischen denen gewechselt werden kann.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>A fatal error has occured. This could be due to the program crashing last time it was run. Attempting to recover. Please rerun this program</source>
        <translation>Ein schwerer Fehler ist aufgetreten. Möglicherweise ist das Programm beim letzten Mal abgestürzt. Es wird versucht, den Zustand wiederherzustellen. Bitte starten Sie das Programm erneut</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
</context>
<context>
    <name>RuntimeDirectoryPosix</name>
    <message>
        <source>it is not a directory</source>
        <translation>es ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>other users may enter it</source>
        <translation>andere Benutzer dürfen es betreten</translation>
    </message>
</context>
<context>
    <name>SaveAsIcon</name>
    <message>
        <source>there is no thumbnail to save</source>
        <translation>es gibt kein Vorschaubild zum Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Icons (*.ICO)|*.ico|Bitmap (*.BMP)|*.bmp|</source>
        <translation>Symbole (*.ICO)|*.ico|Bitmap (*.BMP)|*.bmp|</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>there is no private directory for its lock file (%1)</source>
        <translation>es gibt kein privates Verzeichnis für seine Sperrdatei (%1)</translation>
    </message>
    <message>
        <source>its lock file could not be created in %1 (%2)</source>
        <translation>seine Sperrdatei konnte nicht in %1 angelegt werden (%2)</translation>
    </message>
    <message>
        <source>this Murivista belongs to another user</source>
        <translation>dieses Murivista gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>Wave Files (*.WAV)|*.wav|</source>
        <translation>Wave-Dateien (*.WAV)|*.wav|</translation>
    </message>
    <message>
        <source>The name of this sound file holds characters that the library file cannot keep. Please rename the file or choose another one.</source>
        <translation>Der Name dieser Klangdatei enthält Zeichen, die die Bibliotheksdatei nicht speichern kann. Bitte benennen Sie die Datei um oder wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Klangdatei wählen</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Klang abspielen</translation>
    </message>
</context>
<context>
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TaskBar</name>
    <message>
        <source>Murivista was unable to find this picture, this could be due to the file, or folder that contains the image, has been renamed or deleted. This is classed as a fatal error and Murivista will now shut down. To fix this error, simply restart Murivista, and the image database will be recalculated.</source>
        <translation>Murivista konnte dieses Bild nicht finden. Möglicherweise wurde die Datei oder der Ordner, in dem das Bild liegt, umbenannt oder gelöscht. Das gilt als schwerer Fehler, und Murivista wird jetzt beendet. Starten Sie Murivista einfach neu, dann wird die Bilddatenbank neu aufgebaut.</translation>
    </message>
    <message>
        <source>Error Loading Image</source>
        <translation>Fehler beim Laden des Bildes</translation>
    </message>
    <message>
        <source>&amp;Wallpaper Settings</source>
        <translation>&amp;Hintergrund-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Change To</source>
        <translation>&amp;Wechseln</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Murivista could not find a notification area on this desktop, so its icon cannot be shown. Murivista keeps running and changes the wallpaper as set in its options. To reach it, right-click Murivista in the applications menu or dock (Change Wallpaper, Wallpaper Settings, Quit), start Murivista again to open its library window, or use the commands &quot;murivista --change&quot;, &quot;--previous&quot;, &quot;--pause&quot;, &quot;--resume&quot; and &quot;--quit&quot;. The icon appears as soon as a notification area is started.</source>
        <translation>Murivista hat auf diesem Desktop keinen Benachrichtigungsbereich gefunden, daher kann sein Symbol nicht angezeigt werden. Murivista läuft weiter und wechselt den Hintergrund wie in den Optionen eingestellt. Sie erreichen es mit einem Rechtsklick auf Murivista im Anwendungsmenü oder Dock (Hintergrund wechseln, Hintergrund-Einstellungen, Beenden), indem Sie Murivista erneut starten, um sein Bibliotheksfenster zu öffnen, oder mit den Befehlen „murivista --change“, „--previous“, „--pause“, „--resume“ und „--quit“. Das Symbol erscheint, sobald ein Benachrichtigungsbereich gestartet wird.</translation>
    </message>
    <message>
        <source>&amp;Pause Changes</source>
        <translation>Wechsel &amp;anhalten</translation>
    </message>
</context>
<context>
    <name>TaskBarCommands</name>
    <message>
        <source>no picture was shown before this one since Murivista started</source>
        <translation>seit dem Start von Murivista wurde vor diesem kein Bild gezeigt</translation>
    </message>
    <message>
        <source>the picture shown before is no longer in the library</source>
        <translation>das zuvor gezeigte Bild ist nicht mehr in der Bibliothek</translation>
    </message>
</context>
<context>
    <name>TaskBarRequests</name>
    <message>
        <source>Murivista is already running. Its icon is in the notification area.</source>
        <translation>Murivista läuft bereits. Sein Symbol befindet sich im Benachrichtigungsbereich.</translation>
    </message>
    <message>
        <source>Murivista is already running, but this desktop has no notification area to show its icon in. The icon appears as soon as a notification area is started. Until then, &quot;murivista --change&quot; changes the wallpaper and &quot;murivista --quit&quot; ends Murivista.</source>
        <translation>Murivista läuft bereits, aber dieser Desktop hat keinen Benachrichtigungsbereich für sein Symbol. Das Symbol erscheint, sobald ein Benachrichtigungsbereich gestartet wird. Bis dahin wechselt „murivista --change“ den Hintergrund und „murivista --quit“ beendet Murivista.</translation>
    </message>
    <message>
        <source>Murivista is ending</source>
        <translation>Murivista wird beendet</translation>
    </message>
    <message>
        <source>Murivista is still starting; try again when it is done</source>
        <translation>Murivista startet noch; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <source>a dialog of Murivista is open; close it first</source>
        <translation>ein Dialog von Murivista ist geöffnet; schließen Sie ihn zuerst</translation>
    </message>
    <message>
        <source>Murivista is changing the wallpaper; try again when it is done</source>
        <translation>Murivista wechselt gerade den Hintergrund; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <source>the library window of Murivista is open; close it first</source>
        <translation>das Bibliotheksfenster von Murivista ist geöffnet; schließen Sie es zuerst</translation>
    </message>
    <message>
        <source>no picture of Murivista is on the desktop</source>
        <translation>kein Bild von Murivista ist auf dem Desktop</translation>
    </message>
</context>
<context>
    <name>ThumbnailLimit</name>
    <message>
        <source>You do not have enough free system resources to load in more than 400 thumbnail images, thumbnails have been disabled.</source>
        <translation>Es sind nicht genug freie Systemressourcen vorhanden, um mehr als 400 Vorschaubilder zu laden; die Vorschaubilder wurden abgeschaltet.</translation>
    </message>
    <message>
        <source>Not enough free resources</source>
        <translation>Nicht genug freie Ressourcen</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Current Picture</source>
        <translation>Aktuelles Bild</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>&amp;Next Wallpaper</source>
        <translation>&amp;Nächster Hintergrund</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>TreeLayout</name>
    <message>
        <source>%1 Images In %2 Folders.</source>
        <translation>%1 Bilder in %2 Ordnern.</translation>
    </message>
</context>
<context>
    <name>ViewAVI</name>
    <message>
        <source>The library holds no picture named &quot;%1&quot;.</source>
        <translation>Die Bibliothek enthält kein Bild namens „%1“.</translation>
    </message>
    <message>
        <source>The file of this picture, &quot;%1&quot;, no longer exists.</source>
        <translation>Die Datei dieses Bildes, „%1“, ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The frames of &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Einzelbilder von „%1“ können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The first frame of &quot;%1&quot; cannot be read.</source>
        <translation>Das erste Einzelbild von „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Total Frames : </source>
        <translation>Einzelbilder gesamt: </translation>
    </message>
    <message>
        <source>its video cannot be decoded</source>
        <translation>sein Video kann nicht dekodiert werden</translation>
    </message>
    <message>
        <source> No frame can be picked.</source>
        <translation> Es kann kein Einzelbild gewählt werden.</translation>
    </message>
    <message>
        <source>Pick Frame</source>
        <translation>Einzelbild wählen</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>Frame number</source>
        <translation>Nummer des Einzelbilds</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
</context>
<context>
    <name>VipsBridge</name>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
</context>
<context>
    <name>VipsLoader</name>
    <message>
        <source>Cannot read the picture %1: the imaging module is missing</source>
        <translation>Das Bild %1 kann nicht gelesen werden: Das Bildmodul fehlt</translation>
    </message>
    <message>
        <source>the imaging module is missing</source>
        <translation>das Bildmodul fehlt</translation>
    </message>
</context>
<context>
    <name>VipsPendingPicture</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large</source>
        <translation>%1 x %2 Pixel sind zu groß</translation>
    </message>
</context>
<context>
    <name>WallpaperApplier</name>
    <message>
        <source>Error changing wallpaper</source>
        <translation>Fehler beim Wechseln des Hintergrunds</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;murivista --help&apos;.</source>
        <translation>Versuchen Sie „murivista --help“.</translation>
    </message>
    <message>
        <source>a part of the program is missing: %1</source>
        <translation>ein Teil des Programms fehlt: %1</translation>
    </message>
</context>
</TS>
