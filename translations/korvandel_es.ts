<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>korvandel</name>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Varnholt &amp;Web site</source>
        <translation>&amp;Sitio web de Varnholt</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Korvandel &amp;Update Page</source>
        <translation>Página de &amp;actualizaciones de Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Con&amp;tact With Varnholt</source>
        <translation>&amp;Contactar con Varnholt</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>E&amp;xit From Korvandel</source>
        <translation>&amp;Salir de Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Korvandel &amp;Help</source>
        <translation>A&amp;yuda de Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;About Korvandel</source>
        <translation>Acerca &amp;de Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Go Online</source>
        <translation>&amp;En línea</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Configurations</source>
        <translation>C&amp;onfiguración</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Clean &amp;Free Space...</source>
        <translation>&amp;Limpiar espacio libre...</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Wipe &amp;Trash...</source>
        <translation>Borrar &amp;papelera...</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Wipe Selected Files From Disk?</source>
        <translation>¿Seguro que quiere borrar del disco los archivos seleccionados?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove Selected File(s) From List?</source>
        <translation>¿Seguro que quiere quitar de la lista los archivos seleccionados?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove All Selected File(s) From List?</source>
        <translation>¿Seguro que quiere quitar de la lista todos los archivos seleccionados?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Exit From Varnholt Korvandel 2003?</source>
        <translation>¿Seguro que quiere salir de Varnholt Korvandel 2003?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Configuration Saved Successfully.</source>
        <translation>Configuración guardada correctamente.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select File(s)</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select The Folder Whose Free Space To Clean</source>
        <translation>Seleccione la carpeta cuyo espacio libre quiere limpiar</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>The Trash Is Empty.</source>
        <translation>La Papelera está vacía.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>not wiped: the run was stopped before it</source>
        <translation>sin borrar: la ejecución se detuvo antes de llegar a él</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Physical Memory:</source>
        <translation>Memoria física:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Momory Available To Windows:</source>
        <translation>Memoria disponible para Windows:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Used Memory:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Memory Usage:</source>
        <translation>Uso de memoria:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Version: 2003 Released </source>
        <translation>Versión: 2003, publicada el </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Web Browser Could Be Started To Open %1.</source>
        <translation>No se pudo iniciar ningún navegador web para abrir %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Mail Program Could Be Started To Write To %1.</source>
        <translation>No se pudo iniciar ningún programa de correo para escribir a %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning Free Space, </source>
        <translation>Limpiando espacio libre, </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>overwriting the journal</source>
        <translation>sobrescribiendo el diario</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, about </source>
        <translation>, unos </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> left</source>
        <translation> restantes</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (other programs may find the disk full until the end)</source>
        <translation> (es posible que otros programas vean el disco lleno hasta el final)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of the file system that holds </source>
        <translation>El espacio libre del sistema de archivos que contiene </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was not cleaned: </source>
        <translation> no se limpió: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system discards its free blocks only for an administrator)</source>
        <translation> (el sistema de archivos solo descarta sus bloques libres para un administrador)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system or its device takes no discards)</source>
        <translation> (el sistema de archivos o su dispositivo no admite descartes)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>. Every block written was given back.</source>
        <translation>. Se liberaron todos los bloques escritos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Clean The Free Space Of The File System That Holds </source>
        <translation>¿Limpiar el espacio libre del sistema de archivos que contiene </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning of the free space of </source>
        <translation>La limpieza del espacio libre de </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was stopped: every block written was given back.</source>
        <translation> se detuvo: se liberaron todos los bloques escritos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of </source>
        <translation>El espacio libre de </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was cleaned.</source>
        <translation> se limpió.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Method: </source>
        <translation>Método: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Reached: </source>
        <translation>Alcanzado: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) discarded, as the file system counts them.</source>
        <translation> bytes) descartados, según el recuento del sistema de archivos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) of zeros on the device.</source>
        <translation> bytes) de ceros en el dispositivo.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not reached: </source>
        <translation>Sin alcanzar: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes): </source>
        <translation> bytes): </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Journal: </source>
        <translation>Diario: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not cleared: </source>
        <translation>Sin limpiar: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Cleaning of the free space of %1 was stopped: every block written was given back.</source>
        <translation>La limpieza del espacio libre de %1 se detuvo: se liberaron todos los bloques escritos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The free space of %1 was cleaned.</source>
        <translation>El espacio libre de %1 se limpió.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Reached: %1, by %2.</source>
        <translation>Alcanzado: %1, mediante %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Not reached: %1: %2.</source>
        <translation>Sin alcanzar: %1: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>Some traces of deleted files may remain: see More Details.</source>
        <translation>Pueden quedar rastros de archivos eliminados: vea Más detalles.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>file was</source>
        <translation>archivo</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>files were</source>
        <translation>archivos</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping the Trash was stopped: %1 wiped and %2 left in place, the one in progress perhaps partly overwritten.</source>
        <translation>Se detuvo el borrado de la Papelera. Borrados: %1; %2 en su sitio, y el que estaba en curso quizá quedó sobrescrito en parte.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>was</source>
        <translation>quedó</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>were</source>
        <translation>quedaron</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Nothing in the Trash was wiped:</source>
        <translation>No se borró nada de la Papelera:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was not wiped completely: %1 wiped, %2 not.</source>
        <translation>La Papelera no se borró por completo. Borrados: %1; sin borrar: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was wiped: %1 overwritten and deleted.</source>
        <translation>Se borró la Papelera. Sobrescritos y eliminados: %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>The files not wiped are in the list, marked, with the reason.</source>
        <translation>Los archivos no borrados están en la lista, marcados, con el motivo.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds No Items, But %1 Of Earlier Ones. Are You Sure To Wipe Them From Disk?</source>
        <translation>La Papelera no contiene elementos, pero sí %1 de elementos anteriores. ¿Seguro que quiere borrarlos del disco?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Record</source>
        <translation>registro</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Records</source>
        <translation>registros</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds %1. Are You Sure To Wipe Everything In It From Disk?</source>
        <translation>La Papelera contiene %1. ¿Seguro que quiere borrar del disco todo su contenido?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Item</source>
        <translation>elemento</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Items</source>
        <translation>elementos</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp, ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>There Is No Selected File.</source>
        <translation>No hay ningún archivo seleccionado.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> Selected File(s).</source>
        <translation> archivo(s) seleccionado(s).</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>The File Was Wiped.</source>
        <translation>Archivo borrado.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>All %1 Files Wiped.</source>
        <translation>Se borraron los %1 archivos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1 Of %2 Files Wiped; %3 Left In The List.</source>
        <translation>Archivos borrados: %1 de %2; quedan en la lista: %3.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Risky</source>
        <translation>Con riesgo</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 min left</source>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 h %2 min left</source>
        <translation>quedan unas %1 h %2 min</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3)</source>
        <translation>Borrando %1 (%2 de %3)</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3), %4</source>
        <translation>Borrando %1 (%2 de %3), %4</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.h</extracomment>
        <source>Are You Sure To Abort The Wipe Operation?</source>
        <translation>¿Seguro que quiere cancelar el borrado?</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>More Details...</source>
        <translation>Más detalles...</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Fewer Details</source>
        <translation>Menos detalles</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.h, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1.cpp, ui/win32/Program.cpp</extracomment>
        <source>Varnholt Korvandel 2003</source>
        <translation>Varnholt Korvandel 2003</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Wipe Page</source>
        <translation>Página de borrado</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>You can press       or drag and drop files or folders to the following list and</source>
        <translation>Puede pulsar       o arrastrar y soltar archivos o carpetas a la lista siguiente y</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Press                              to wipe them from disk.</source>
        <translation>Pulse                              para borrarlos del disco.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start Wiping</source>
        <translation>Iniciar borrado</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Wipe page.</source>
        <translation>Abre la ayuda de la página de borrado.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>File List</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>The files to wipe. Each row tells its path, its mark (Normal, Risky or Failed) and the mark's reason.</source>
        <translation>Los archivos que se van a borrar. Cada fila indica su ruta, su marca (Normal, Con riesgo o Fallido) y el motivo de la marca.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Add File(s) To List.</source>
        <translation>Añadir archivos a la lista.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the file dialog (Insert).</source>
        <translation>Abre el cuadro de diálogo de archivos (Insert).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Remove Selected File(s) From List.</source>
        <translation>Quitar de la lista los archivos seleccionados.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes the selected rows from the list; the files stay on the disk (Delete).</source>
        <translation>Quita de la lista las filas seleccionadas; los archivos siguen en el disco (Delete).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Clear File(s) List.</source>
        <translation>Vaciar la lista de archivos.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes every row from the list; the files stay on the disk.</source>
        <translation>Quita todas las filas de la lista; los archivos siguen en el disco.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start To Delete Files.</source>
        <translation>Empezar a borrar los archivos.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Show Related Help.</source>
        <translation>Mostrar la ayuda correspondiente.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Options Page</source>
        <translation>Página de configuración</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; Keep each run of blanks: another label stands in it; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>You can choose                                              or set                  </source>
        <translation>Puede escoger                                              o fijar                  </translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Confirmation Messages</source>
        <translation>Mensajes de confirmación</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Deleting Options</source>
        <translation>Opciones de borrado</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>To increase the operation security.</source>
        <translation>Para aumentar la seguridad de la operación.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Options page.</source>
        <translation>Abre la ayuda de la página de configuración.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Deleting Options]</source>
        <translation>[Opciones de borrado]</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Clear Magnetic Data By Overwrite (Recommended)</source>
        <translation>&amp;Sobrescribir datos magnéticos (recomendado)</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Overwrite Times:</source>
        <translation>Nº de pasadas:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>How many times each file is overwritten, 1 to 3.</source>
        <translation>Cuántas veces se sobrescribe cada archivo, de 1 a 3.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Verify By Reading Back</source>
        <translation>&amp;Verificar releyendo</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Always Save Log File For Last Action</source>
        <translation>&amp;Guardar siempre registro de la última acción</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Confirmations]</source>
        <translation>[Confirmaciones]</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Deleting Files</source>
        <translation>&amp;Borrar archivos</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Clearing The &amp;File List</source>
        <translation>Vaciar la &amp;lista de archivos</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Remove Items From List</source>
        <translation>&amp;Quitar elementos de la lista</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>E&amp;xit To Windows</source>
        <translation>Salir a &amp;Windows</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Operation Stop</source>
        <translation>&amp;Detener la operación</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Puts the default settings on the page and saves them.</source>
        <translation>Pone en la página los ajustes predeterminados y los guarda.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Load Defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Saves the settings on this page.</source>
        <translation>Guarda los ajustes de esta página.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>About Page</source>
        <translation>Página Acerca de</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Korvandel</source>
        <translation>Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the web site.</source>
        <translation>Un doble clic abre el sitio web.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>For Win 95/98/SE/ME/NT/2000/XP</source>
        <translation>Para Win 95/98/SE/ME/NT/2000/XP</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Web site:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the web site (F7).</source>
        <translation>Abre el sitio web (F7).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Updates:</source>
        <translation>Novedades:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the update page.</source>
        <translation>Abre la página de actualizaciones.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Writes a message to the maker (F8).</source>
        <translation>Escribe un mensaje al desarrollador (F8).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the update page.</source>
        <translation>Un doble clic abre la página de actualizaciones.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Program Menu</source>
        <translation>Menú del programa</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the program menu: right click, Shift+F10 or the Menu key. A double click closes the program.</source>
        <translation>Abre el menú del programa: clic derecho, Shift+F10 o la tecla Menu. Un doble clic cierra el programa.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>About Korvandel</source>
        <translation>Acerca de Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the About page (F5).</source>
        <translation>Muestra la página Acerca de (F5).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Configurations</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Options page (F3).</source>
        <translation>Muestra la página de configuración (F3).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Wiping Page</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Wipe page (F2).</source>
        <translation>Muestra la página de borrado (F2).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Minimizes the program (F6).</source>
        <translation>Minimiza el programa (F6).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help topics (F1).</source>
        <translation>Abre los temas de ayuda (F1).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Closes the program (F10).</source>
        <translation>Cierra el programa (F10).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Wiping...</source>
        <translation>Borrando...</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Stops the run (Escape).</source>
        <translation>Detiene la ejecución (Escape).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Wiping</source>
        <translation>Borrando</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>File Progress</source>
        <translation>Progreso del archivo</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How much of the file in progress is done.</source>
        <translation>Qué parte del archivo en curso está hecha.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Total Progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How many of the run's files are done.</source>
        <translation>Cuántos archivos de la ejecución están hechos.</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Type the first letters of a word</source>
        <translation>Escriba las primeras letras de una palabra</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Forward &gt;</source>
        <translation>Adelante &gt;</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp; Keep each run of blanks: another label stands in it; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Usage: korvandel [--] [FILE|FOLDER]...
       korvandel --wipe-trash
Opens the Korvandel window with the files and folders in its list, as if
they had been dropped on it: a folder adds every file below it. When
Korvandel already runs for this user, they are added to its list instead.
Nothing is wiped until Start Wiping is pressed.

  --wipe-trash  ask in the window whether to wipe everything in the Trash,
                as "Wipe Trash..." in the menu of the program picture does
  --help        show this text
  --version     show the version
  --            end of options: every later argument is a file or folder
</source>
        <translation>Uso: korvandel [--] [ARCHIVO|CARPETA]...
       korvandel --wipe-trash
Abre la ventana de Korvandel con los archivos y carpetas en su lista, como si
se hubieran soltado en ella: una carpeta añade todos los archivos que hay
debajo. Si Korvandel ya se ejecuta para este usuario, se añaden a su lista.
No se borra nada hasta que se pulsa Iniciar borrado.

  --wipe-trash  pregunta en la ventana si borrar toda la Papelera,
                como «Borrar papelera...» en el menú del icono del programa
  --help        muestra este texto
  --version     muestra la versión
  --            fin de opciones: lo que sigue son archivos o carpetas
</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>unknown option '%1'</source>
        <translation>opción desconocida '%1'</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp</extracomment>
        <source>: no such file or folder</source>
        <translation>: no existe ese archivo o carpeta</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>the running Korvandel did not answer; try again when it is free</source>
        <translation>el Korvandel en ejecución no respondió; inténtelo de nuevo cuando esté libre</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>cannot open %1; items given to a later korvandel open a window of their own</source>
        <translation>no se puede abrir %1; los elementos pasados a un korvandel posterior abren su propia ventana</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>no display found (DISPLAY is not set); start it in a desktop session or under xvfb-run</source>
        <translation>no se encontró ninguna pantalla (DISPLAY no está definida); inícielo en una sesión de escritorio o con xvfb-run</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <extracomment>ui/win32/Form1.cpp</extracomment>
        <source>Korvandel is finishing the file it is wiping.</source>
        <translation>Korvandel está terminando el archivo que está borrando.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Usage: korvandel [--] [FILE|FOLDER]...
       korvandel --wipe-trash

Opens the Korvandel window with the files and folders in its list, as if they had been dropped on it: a folder adds every file below it. When Korvandel already runs, they are added to its list instead. Nothing is wiped until Start Wiping is pressed.

--wipe-trash asks in the window whether to wipe everything in the Recycle Bin, as "Wipe Trash..." in the menu of the program picture does.</source>
        <translation>Uso: korvandel [--] [ARCHIVO|CARPETA]...
       korvandel --wipe-trash

Abre la ventana de Korvandel con los archivos y carpetas en su lista, como si se hubieran soltado en ella: una carpeta añade todos los archivos que hay debajo. Si Korvandel ya se está ejecutando, se añaden a su lista. No se borra nada hasta que se pulsa Iniciar borrado.

--wipe-trash pregunta en la ventana si borrar todo lo que hay en la Papelera de reciclaje, como hace «Borrar papelera...» en el menú del icono del programa.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (process %1)</source>
        <translation> (proceso %1)</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs as another user.</source>
        <translation>se ejecuta como otro usuario.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it is not Korvandel.</source>
        <translation>no es Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs at a lower integrity level than this Korvandel, as a sandboxed program does.</source>
        <translation>se ejecuta con un nivel de integridad más bajo que este Korvandel, como un programa en un espacio aislado.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it could not be checked to be Korvandel.</source>
        <translation>no se pudo comprobar que fuera Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Korvandel seems to run already, but the files and folders were not handed to it: the program that answered, </source>
        <translation>Korvandel parece estar ya en ejecución, pero no se le entregaron los archivos y carpetas: el programa que respondió, </translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, was refused because </source>
        <translation>, fue rechazado porque </translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>

They are in this window instead. This window does not take files from other Korvandel windows.</source>
        <translation>

En su lugar, están en esta ventana. Esta ventana no acepta archivos de otras ventanas de Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>The running Korvandel did not answer; try again when it is free.</source>
        <translation>El Korvandel en ejecución no respondió; inténtelo de nuevo cuando esté libre.</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>reached through a symbolic link</source>
        <translation>alcanzado a través de un enlace simbólico</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a device; this program wipes files</source>
        <translation>es un dispositivo; este programa borra archivos</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a kernel pseudo file, not data on a disk</source>
        <translation>es un pseudoarchivo del kernel, no datos en un disco</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>partly overwritten by a stopped run</source>
        <translation>sobrescrito en parte por una ejecución detenida</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in NTFS's $LogFile and USN journal</source>
        <translation>nombres en el $LogFile y el diario USN de NTFS</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in the MFT records of deleted files</source>
        <translation>nombres en los registros MFT de archivos eliminados</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks only root's cleaning reaches</source>
        <translation>datos y nombres eliminados en bloques que solo alcanza una limpieza como root</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks XFS keeps for itself</source>
        <translation>datos y nombres eliminados en bloques que XFS reserva para sí</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies in cells the flash drive hides</source>
        <translation>copias antiguas en celdas que oculta la unidad flash</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies that copy-on-write and snapshots keep</source>
        <translation>copias antiguas que conservan la copia en escritura y las instantáneas</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>copies on the server, which only it can clean</source>
        <translation>copias en el servidor, que solo él puede limpiar</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in free space, which is not cleaned here</source>
        <translation>datos y nombres eliminados en el espacio libre, que aquí no se limpia</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the XFS log</source>
        <translation>el registro de XFS</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the file system's journal</source>
        <translation>el diario del sistema de archivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the run was stopped before it had gone round</source>
        <translation>se detuvo la ejecución antes de recorrerlo entero</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the system does not tell enough of it to go round it</source>
        <translation>el sistema no informa lo suficiente sobre él para recorrerlo entero</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>fill with zeros</source>
        <translation>relleno con ceros</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discard (FITRIM)</source>
        <translation>descarte (FITRIM)</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reaching the folder</source>
        <translation>accediendo a la carpeta</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>inspecting the file system</source>
        <translation>examinando el sistema de archivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>creating a fill file</source>
        <translation>creando un archivo de relleno</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>filling</source>
        <translation>rellenando</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>flushing</source>
        <translation>volcando a disco</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discarding</source>
        <translation>descartando</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>syncing the file system</source>
        <translation>sincronizando el sistema de archivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>lowering the file system's own reserve</source>
        <translation>reduciendo la reserva propia del sistema de archivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>putting back the file system's own reserve</source>
        <translation>restaurando la reserva propia del sistema de archivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>clearing the journal</source>
        <translation>vaciando el diario</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp, engine/shredder.cpp</extracomment>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reserved for the administrator, and deleted data and names may sit there: run as root to reach it</source>
        <translation>reservado para el administrador, y puede haber datos y nombres eliminados ahí: ejecute el programa como root para alcanzarlo</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>beyond this user's disk quota</source>
        <translation>más allá de la cuota de disco de este usuario</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept by the file system for its own structures: no file can take it, so old data there stays until the file system uses it</source>
        <translation>reservado por el sistema de archivos para sus propias estructuras: ningún archivo puede ocuparlo, así que los datos antiguos siguen ahí hasta que el sistema de archivos lo use</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept back by the file system for its own use, and deleted data and names may sit there: a run as root lowers this reserve for the fill</source>
        <translation>retenido por el sistema de archivos para su propio uso, y puede haber datos y nombres eliminados ahí: una ejecución como root reduce esta reserva para el relleno</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>taken during the run, but not known to hold zeros: the fill files' own block lists, writes the file system could not place, or other programs' files</source>
        <translation>ocupado durante la ejecución, pero sin constancia de que contenga ceros: las listas de bloques de los propios archivos de relleno, escrituras que el sistema de archivos no pudo ubicar o archivos de otros programas</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>still free at the end: freed by other programs after the fill ended, or held back by the file system</source>
        <translation>aún libre al final: liberado por otros programas después de terminar el relleno, o retenido por el sistema de archivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the run was stopped</source>
        <translation>no alcanzado: se detuvo la ejecución</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the fill ended early</source>
        <translation>no alcanzado: el relleno terminó antes de tiempo</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>A discard drops the drive's mapping of the freed blocks: reading them back gives zeros or nothing. It is no sanitize: the drive may keep the old content in cells it hides until it reuses them.</source>
        <translation>Un descarte elimina la asignación que la unidad tiene de los bloques liberados: al volver a leerlos se obtienen ceros o nada. No es un saneamiento (sanitize): la unidad puede conservar el contenido antiguo en celdas ocultas hasta que las reutilice.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>The loop device gave the freed blocks back to the file system that holds its backing file; their old content now lies in that file system's free space, which this run did not clean.</source>
        <translation>El dispositivo loop devolvió los bloques liberados al sistema de archivos que contiene su archivo de respaldo; su contenido antiguo está ahora en el espacio libre de ese sistema de archivos, que esta ejecución no limpió.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>File systems count discards differently: ext4 counts the free blocks it discarded and skips what it has discarded since it was mounted, so a second run may count little; XFS counts the whole range it went through.</source>
        <translation>Los sistemas de archivos cuentan los descartes de forma distinta: ext4 cuenta los bloques libres que descartó y omite lo que ya ha descartado desde que se montó, así que una segunda ejecución puede contar poco; XFS cuenta todo el intervalo que recorrió.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>On flash, the zeros go to cells the drive chooses: old copies may stay in cells it hides.</source>
        <translation>En memoria flash, los ceros van a las celdas que elige la unidad: pueden quedar copias antiguas en celdas que oculta.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with zero-out)</source>
        <translation>vaciado (punto de control con puesta a cero)</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with discard)</source>
        <translation>vaciado (punto de control con descarte)</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>it could not be renamed first</source>
        <translation>no se pudo cambiar su nombre antes</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the free entries of its folder could not all be overwritten</source>
        <translation>no se pudieron sobrescribir todas las entradas libres de su carpeta</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the file system keeps names in its file records, folder index and journal</source>
        <translation>el sistema de archivos guarda los nombres en sus registros de archivo, el índice de carpetas y el diario</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>its file system keeps the names of deleted files in its file records, folder index and journal: old names may remain on the disk</source>
        <translation>su sistema de archivos guarda los nombres de los archivos eliminados en sus registros de archivo, el índice de carpetas y el diario: pueden quedar nombres antiguos en el disco</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.h</extracomment>
        <source>its old name may remain on the disk</source>
        <translation>su nombre antiguo puede quedar en el disco</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>copy-on-write file system</source>
        <translation>sistema de archivos de copia en escritura</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>network file system</source>
        <translation>sistema de archivos de red</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>inline data</source>
        <translation>datos incrustados</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>shared blocks</source>
        <translation>bloques compartidos</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>the journal may keep copies of its blocks</source>
        <translation>el diario puede guardar copias de sus bloques</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>on flash storage: old copies may stay in cells the drive hides</source>
        <translation>en almacenamiento flash: pueden quedar copias antiguas en celdas que oculta la unidad</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>FUSE file system: where the data goes is up to the program behind it</source>
        <translation>sistema de archivos FUSE: adónde van los datos depende del programa que hay detrás</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a symbolic link: only the link itself is removed</source>
        <translation>es un enlace simbólico: solo se elimina el propio enlace</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a reparse point: a link, or data that a file-system filter keeps its own way</source>
        <translation>es un punto de reanálisis: un vínculo, o datos que un filtro del sistema de archivos guarda a su manera</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is one of this program's own files</source>
        <translation>es uno de los archivos de este programa</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in this program's own folder</source>
        <translation>está en la carpeta de este programa</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in the system's own folders</source>
        <translation>está en las carpetas del sistema</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>its file system could not be asked</source>
        <translation>no se pudo consultar su sistema de archivos</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot reach its folder</source>
        <translation>no se puede acceder a su carpeta</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot wipe it</source>
        <translation>no se puede borrar</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>left alone</source>
        <translation>sin tocar</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot make it writable</source>
        <translation>no se puede hacer escribible</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot open it</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>overwrite failed</source>
        <translation>falló la sobrescritura</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot cut it to zero length</source>
        <translation>no se puede reducir a tamaño cero</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot delete it</source>
        <translation>no se puede eliminar</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not reach its folder</source>
        <translation>no se pudo acceder a su carpeta</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not wipe it</source>
        <translation>no se pudo borrar</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not make it writable</source>
        <translation>no se pudo hacer escribible</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not open it</source>
        <translation>no se pudo abrir</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not overwrite it</source>
        <translation>no se pudo sobrescribir</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not cut it to zero length</source>
        <translation>no se pudo reducir a tamaño cero</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not delete it</source>
        <translation>no se pudo eliminar</translation>
    </message>
    <message>
        <extracomment>platform/translation.cpp; Translate only what follows '}': the thousands separator of the language (',' '.' ' ' or a no-break space)</extracomment>
        <source>{thousands separator},</source>
        <translation>{thousands separator}.</translation>
    </message>
</context>
</TS>