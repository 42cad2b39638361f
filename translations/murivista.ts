<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>About</name>
    <message>
        <source>Murivista keeps your pictures in a library of named folders and makes them your desktop wallpaper in turn: at start-up, on a timer, or whenever you ask from its icon in the notification area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: the library only points at your picture files. A picture that is moved, renamed or deleted leaves the library the next time it is read. Murivista comes with no warranty of any kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgentBus</name>
    <message>
        <source>there is no session bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this Murivista belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no action %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file was replaced, but its directory could not be written to the disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was put in place already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the directory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s path %1 cannot be started from an autostart entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--home needs a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give only one command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set needs a picture file</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DamagedLibrary</name>
    <message>
        <source>Murivista could not read all of its library file &quot;%1&quot; and has loaded only the part before the damage. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the whole file is kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy of the file could be kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsPane</name>
    <message>
        <source>Centred On Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiled On Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretched To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsText</name>
    <message>
        <source>%1 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1k</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoryImport</name>
    <message>
        <source>You are attempting to add the picture contents of an entire drive to the database. This could take anywhere from 1 to 30 minutes depending on the size/directory layout of your drive. Are you sure you wish to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengthy Processing Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory %1 has not been added to the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); Murivista needs a desktop session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropHandling</name>
    <message>
        <source>Do you wish to assign a generic sound to all of the images which are added. (No sounds will be assigned if you select no).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Sounds ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Files (*.WAV)|*.wav|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file %1 has not been assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Must Create At Least One Folder First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading In New Images. Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileExaminer</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no picture or video found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a one-plane GEM IMG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before its pixels do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its frames are too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>You have not run this program before. You will now be taken into the options screen. If you press cancel on the next screen, the defaults will be assumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome To Murivista</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderNaming</name>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the new name for the selected folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name Must Be Text Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder name holds a line break, a tab or another character that the library file cannot keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name Must Not Be Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Already Exists. Please pick a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>PCX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEAD CMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG-compressed TIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encapsulated PostScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MacPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GEM IMG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WordPerfect graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macintosh PICT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FlashPix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG XL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG 2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portable anymap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Frmmain</name>
    <message>
        <source>Loading Thumbnails. Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing Cache, Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load next picture due to changes in the image database. Sequence will now be restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista could not put this picture on the clipboard: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Copying Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data which can be pasted on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Scaling Image ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Image ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no picture of the library is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no clipboard to put it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the folder for the new image first: select the folder, or a picture in it, and paste again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasting In New Image. Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new image was saved as &quot;%1&quot;, but it has not been added to the library: Murivista could not read the file back or make its thumbnail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Adding Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the directory and filename for the new image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your filename must not contain more than one full stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new image cannot be saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists in array. Press OK to choose a new filename, or cancel to abort this process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove All Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut Selected Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy Selected Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste New Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generic Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redraw All Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Using Murivista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Selected Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste New Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Frame From Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraw All Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ick Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type the string you would like to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find In Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching For File, Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search String Could Not Be Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Image ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Image ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture that you have chosen could not be read, so it cannot be shown: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture that you have chosen, no longer exists. This picture will not be shown, and will not appear as your backdrop. You can delete this link by pressing &apos;DELETE&apos; once you have closed this message box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redrawing Thumbnails, Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove all the folders, this action is permanent !! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing Caches, Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista could not remove the library file &quot;%1&quot;, so the folders and thumbnails have been kept: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista could not paste the image: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Pasting Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetDir</name>
    <message>
        <source>Get Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h1&gt;Murivista Help&lt;/h1&gt;&lt;p&gt;The help file &lt;code&gt;%1&lt;/code&gt; could not be read: %2.&lt;/p&gt;&lt;p&gt;Remove it, or put a readable page in its place, to see the help that comes with Murivista.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeAccess</name>
    <message>
        <source>Murivista cannot keep its files in the directory &quot;%1&quot;: %2.

Start it with --home DIR, or set MURIVISTA_HOME, to use a directory you may write to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the directory could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista cannot start: %1.

Set XDG_RUNTIME_DIR to a directory of your own that no other user may enter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagingControl</name>
    <message>
        <source>There is no picture to work on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one page can be loaded at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages cannot be added to an existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture on the clipboard (%1, %2 bytes) cannot be read: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture on the clipboard cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large a picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JpegScaledDecoder</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftOutEntries</name>
    <message>
        <source>Directories that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIFOs, devices and sockets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files whose names begin or end with a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (the first: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some entries were not added to the database:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries Left Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>Some pictures have been removed due to an error whilst loading. This could be caused by the file or folder in which it is contained being moved or deleted. This problem could also be caused if the file has been corrupted by another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading File </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryText</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryTree</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagickEncoder</name>
    <message>
        <source>ImageMagick wrote nothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiSelect</name>
    <message>
        <source>Folder Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wallpaper Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centred On Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiled On Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretched To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewImageName</name>
    <message>
        <source>All Supported Images|*.CMP;*.JPG;*.JTIF;*.TIF;*.TIFF;*.BMP;*.FPX;*.PCX;*.WMF;*.PSD;*.PNG;*.TGA;*.EPS;*.RAS;*.WPG;*.PCT;*.MAC;*.IMG;*.MSP|JFIF (*.JPG)|*.jpg|Windows Bitmap (*.BMP)|*.bmp|ZSoft PCX (*.PCX)|*.pcx|Windows Meta File (*.WMF)|*.wmf|Adobe Photoshop (*.PSD)|*.psd|Portable Network Graphics (*.PNG)|*.png|TARGA (*.TGA)|*.tga|Tagged Image File Format (*.TIFF)|*.TIF;*.TIFF|LEAD (*.CMP)|*.cmp|JTIF (*.JTIF)|*.JTIF|Kodak FlashPix (*.FPX)|*.fpx|Encapsulated PostScript (*.EPS)|*.eps|Sun Raster (*.RAS)|*.ras|Word Perfect (*.WPG)|*.wpg|MacPict (*.PCT)|*.pct|MacPaint (*.MAC)|*.MAC|GEM Image (*.IMG)|*.img|Microsoft Paint (*.MSP)|*.msp|</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image &amp;Adding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Image Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image P&amp;roperties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ultiple Monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Picture On &amp;Every Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &amp;Picture For Each Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Pictures To The Monitor&apos;s &amp;Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Picture Across A&amp;ll Monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop shows one picture on every monitor: it cannot be given a picture for each monitor or one across them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Thumbnails In Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Backdrop On Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change On &amp;Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Murivista When I Log In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default &amp;Sound Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Icon Sa&amp;ve Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose default sound directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose default icon save directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically &amp;Set Wallpaper Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre If Bigger Than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile If Smaller Than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch If Bigger Than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Images In &amp;Tray Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Large Image In Main Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show I&amp;mages In Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Never Show Same Image Twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Main Image Scal&amp;ed (Stretched Otherwise)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Large Image In Property Dialogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number Of Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bits Per Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Number Of Colours In :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureAdding</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 has not been added to the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 has not been added to the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Folder %1 Already Exists, The Folder Has Not Been Added To The Database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 has not been added to the database: a picture has the same name, and the tree could not tell the two apart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <source>Cannot read the picture %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSaver</name>
    <message>
        <source>Cannot write %1 as %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Windows bitmap cannot hold %1 bits per pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A metafile picture can be at most %1 pixels a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture format with the code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures cannot be saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures can be written up to %2 pixels a side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PngChunks</name>
    <message>
        <source>its %1 chunk has an impossible length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 chunk announces %2 bytes, but the file holds %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than %1 MB of metadata</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>File already exists. Do you wish to overwrite ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista could not save the file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Properties</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours: 16.7M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteCommand</name>
    <message>
        <source>Murivista is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista did not end; its library window may be busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista refused the command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Murivista answering on %1 belongs to another user; nothing was sent to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Murivista uses %1 but does not answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rotation</name>
    <message>
        <source>There Are No Pictures In The Database To Switch Between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fatal error has occured. This could be due to the program crashing last time it was run. Attempting to recover. Please rerun this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuntimeDirectoryPosix</name>
    <message>
        <source>it is not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other users may enter it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAsIcon</name>
    <message>
        <source>there is no thumbnail to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons (*.ICO)|*.ico|Bitmap (*.BMP)|*.bmp|</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no private directory for its lock file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file could not be created in %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this Murivista belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>Wave Files (*.WAV)|*.wav|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of this sound file holds characters that the library file cannot keep. Please rename the file or choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskBar</name>
    <message>
        <source>Murivista was unable to find this picture, this could be due to the file, or folder that contains the image, has been renamed or deleted. This is classed as a fatal error and Murivista will now shut down. To fix this error, simply restart Murivista, and the image database will be recalculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wallpaper Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista could not find a notification area on this desktop, so its icon cannot be shown. Murivista keeps running and changes the wallpaper as set in its options. To reach it, right-click Murivista in the applications menu or dock (Change Wallpaper, Wallpaper Settings, Quit), start Murivista again to open its library window, or use the commands &quot;murivista --change&quot;, &quot;--previous&quot;, &quot;--pause&quot;, &quot;--resume&quot; and &quot;--quit&quot;. The icon appears as soon as a notification area is started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause Changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskBarCommands</name>
    <message>
        <source>no picture was shown before this one since Murivista started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture shown before is no longer in the library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskBarRequests</name>
    <message>
        <source>Murivista is already running. Its icon is in the notification area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista is already running, but this desktop has no notification area to show its icon in. The icon appears as soon as a notification area is started. Until then, &quot;murivista --change&quot; changes the wallpaper and &quot;murivista --quit&quot; ends Murivista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista is ending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista is still starting; try again when it is done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a dialog of Murivista is open; close it first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murivista is changing the wallpaper; try again when it is done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the library window of Murivista is open; close it first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no picture of Murivista is on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThumbnailLimit</name>
    <message>
        <source>You do not have enough free system resources to load in more than 400 thumbnail images, thumbnails have been disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free resources</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Current Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeLayout</name>
    <message>
        <source>%1 Images In %2 Folders.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewAVI</name>
    <message>
        <source>The library holds no picture named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of this picture, &quot;%1&quot;, no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frames of &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first frame of &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Frames : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its video cannot be decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No frame can be picked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VipsBridge</name>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VipsLoader</name>
    <message>
        <source>Cannot read the picture %1: the imaging module is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the imaging module is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VipsPendingPicture</name>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallpaperApplier</name>
    <message>
        <source>Error changing wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;murivista --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the program is missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
