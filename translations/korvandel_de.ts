<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>korvandel</name>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Varnholt &amp;Web site</source>
        <translation>Varnholt-&amp;Website</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Korvandel &amp;Update Page</source>
        <translation>Korvandel-&amp;Updateseite</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Con&amp;tact With Varnholt</source>
        <translation>&amp;Kontakt zu Varnholt</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>E&amp;xit From Korvandel</source>
        <translation>Korvandel &amp;beenden</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Korvandel &amp;Help</source>
        <translation>Korvandel-&amp;Hilfe</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;About Korvandel</source>
        <translation>&amp;Über Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Go Online</source>
        <translation>&amp;Online gehen</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Configurations</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Clean &amp;Free Space...</source>
        <translation>&amp;Freien Speicher bereinigen...</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Wipe &amp;Trash...</source>
        <translation>&amp;Papierkorb sicher leeren...</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Wipe Selected Files From Disk?</source>
        <translation>Sollen die ausgewählten Dateien wirklich sicher vom Datenträger gelöscht werden?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove Selected File(s) From List?</source>
        <translation>Sollen die ausgewählten Dateien wirklich aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove All Selected File(s) From List?</source>
        <translation>Sollen wirklich alle ausgewählten Dateien aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Exit From Varnholt Korvandel 2003?</source>
        <translation>Soll Varnholt Korvandel 2003 wirklich beendet werden?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Configuration Saved Successfully.</source>
        <translation>Die Einstellungen wurden gespeichert.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select File(s)</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select The Folder Whose Free Space To Clean</source>
        <translation>Ordner wählen, dessen freier Speicher bereinigt werden soll</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>The Trash Is Empty.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>not wiped: the run was stopped before it</source>
        <translation>nicht sicher gelöscht: der Lauf wurde vorher abgebrochen</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Physical Memory:</source>
        <translation>Physischer Speicher:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Momory Available To Windows:</source>
        <translation>Für Windows verfügbar:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Used Memory:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Memory Usage:</source>
        <translation>Speicherauslastung:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Version: 2003 Released </source>
        <translation>Version: 2003, veröffentlicht </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Web Browser Could Be Started To Open %1.</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um %1 zu öffnen.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Mail Program Could Be Started To Write To %1.</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden, um an %1 zu schreiben.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning Free Space, </source>
        <translation>Bereinige freien Speicher, </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>overwriting the journal</source>
        <translation>Überschreiben des Journals</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, about </source>
        <translation>, etwa </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> left</source>
        <translation> verbleibend</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (other programs may find the disk full until the end)</source>
        <translation> (andere Programme finden den Datenträger bis zum Ende eventuell voll vor)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of the file system that holds </source>
        <translation>Der freie Speicher des Dateisystems von </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was not cleaned: </source>
        <translation> wurde nicht bereinigt: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system discards its free blocks only for an administrator)</source>
        <translation> (das Dateisystem verwirft seine freien Blöcke nur für einen Administrator)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system or its device takes no discards)</source>
        <translation> (das Dateisystem oder sein Gerät unterstützt kein Verwerfen)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>. Every block written was given back.</source>
        <translation>. Jeder geschriebene Block wurde wieder freigegeben.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Clean The Free Space Of The File System That Holds </source>
        <translation>Freien Speicher bereinigen im Dateisystem von </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning of the free space of </source>
        <translation>Die Bereinigung des freien Speichers von </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was stopped: every block written was given back.</source>
        <translation> wurde abgebrochen: Jeder geschriebene Block wurde wieder freigegeben.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of </source>
        <translation>Der freie Speicher von </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was cleaned.</source>
        <translation> wurde bereinigt.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Method: </source>
        <translation>Methode: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Reached: </source>
        <translation>Erreicht: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) discarded, as the file system counts them.</source>
        <translation> Bytes) verworfen, so wie das Dateisystem sie zählt.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) of zeros on the device.</source>
        <translation> Bytes) Nullen auf dem Gerät.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not reached: </source>
        <translation>Nicht erreicht: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes): </source>
        <translation> Bytes): </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Journal: </source>
        <translation>Journal: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not cleared: </source>
        <translation>Nicht bereinigt: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Cleaning of the free space of %1 was stopped: every block written was given back.</source>
        <translation>Die Bereinigung des freien Speichers von %1 wurde abgebrochen: Jeder geschriebene Block wurde wieder freigegeben.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The free space of %1 was cleaned.</source>
        <translation>Der freie Speicher von %1 wurde bereinigt.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Reached: %1, by %2.</source>
        <translation>Erreicht: %1, Methode: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Not reached: %1: %2.</source>
        <translation>Nicht erreicht: %1: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>Some traces of deleted files may remain: see More Details.</source>
        <translation>Einige Spuren gelöschter Dateien können verbleiben: siehe „Weitere Details“.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>file was</source>
        <translation>Datei wurde</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>files were</source>
        <translation>Dateien wurden</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping the Trash was stopped: %1 wiped and %2 left in place, the one in progress perhaps partly overwritten.</source>
        <translation>Das sichere Leeren des Papierkorbs wurde abgebrochen: %1 sicher gelöscht und %2 belassen, das gerade bearbeitete Element eventuell teilweise überschrieben.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>was</source>
        <translation>wurde</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>were</source>
        <translation>wurden</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Nothing in the Trash was wiped:</source>
        <translation>Nichts im Papierkorb wurde sicher gelöscht:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was not wiped completely: %1 wiped, %2 not.</source>
        <translation>Der Papierkorb wurde nicht vollständig geleert: %1 sicher gelöscht, %2 nicht.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was wiped: %1 overwritten and deleted.</source>
        <translation>Der Papierkorb wurde sicher geleert: %1 überschrieben und gelöscht.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>The files not wiped are in the list, marked, with the reason.</source>
        <translation>Die nicht gelöschten Dateien sind in der Liste markiert, mit Angabe des Grundes.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds No Items, But %1 Of Earlier Ones. Are You Sure To Wipe Them From Disk?</source>
        <translation>Der Papierkorb enthält keine Elemente, aber %1 früherer Elemente. Sollen diese wirklich sicher vom Datenträger gelöscht werden?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds %1. Are You Sure To Wipe Everything In It From Disk?</source>
        <translation>Der Papierkorb enthält %1. Soll alles darin wirklich sicher vom Datenträger gelöscht werden?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp, ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>There Is No Selected File.</source>
        <translation>Es ist keine Datei ausgewählt.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> Selected File(s).</source>
        <translation> ausgewählte Datei(en).</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>The File Was Wiped.</source>
        <translation>Die Datei wurde sicher gelöscht.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>All %1 Files Wiped.</source>
        <translation>Alle %1 Dateien sicher gelöscht.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1 Of %2 Files Wiped; %3 Left In The List.</source>
        <translation>%1 von %2 Dateien sicher gelöscht; %3 noch in der Liste.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Stopped: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Risky</source>
        <translation>Riskant</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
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
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 h %2 min left</source>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3)</source>
        <translation>Lösche %1 (%2 von %3)</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3), %4</source>
        <translation>Lösche %1 (%2 von %3), %4</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.h</extracomment>
        <source>Are You Sure To Abort The Wipe Operation?</source>
        <translation>Soll der Löschvorgang wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>More Details...</source>
        <translation>Weitere Details...</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Fewer Details</source>
        <translation>Weniger Details</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.h, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1.cpp, ui/win32/Program.cpp</extracomment>
        <source>Varnholt Korvandel 2003</source>
        <translation>Varnholt Korvandel 2003</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Wipe Page</source>
        <translation>Seite „Löschen“</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>You can press       or drag and drop files or folders to the following list and</source>
        <translation>Fügen Sie mit       oder durch Ziehen Dateien oder Ordner der Liste unten hinzu</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Press                              to wipe them from disk.</source>
        <translation>und mit                              löschen Sie sie sicher vom Datenträger.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start Wiping</source>
        <translation>Löschen starten</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Wipe page.</source>
        <translation>Öffnet die Hilfe zur Seite „Löschen“.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>File List</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>The files to wipe. Each row tells its path, its mark (Normal, Risky or Failed) and the mark's reason.</source>
        <translation>Die sicher zu löschenden Dateien. Jede Zeile nennt den Pfad, die Markierung (Normal, Riskant oder Fehlgeschlagen) und deren Grund.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Add File(s) To List.</source>
        <translation>Dateien zur Liste hinzufügen.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the file dialog (Insert).</source>
        <translation>Öffnet den Dateidialog (Insert).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Remove Selected File(s) From List.</source>
        <translation>Ausgewählte Dateien aus der Liste entfernen.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes the selected rows from the list; the files stay on the disk (Delete).</source>
        <translation>Entfernt die ausgewählten Zeilen aus der Liste; die Dateien bleiben auf dem Datenträger (Delete).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Clear File(s) List.</source>
        <translation>Dateiliste leeren.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes every row from the list; the files stay on the disk.</source>
        <translation>Entfernt alle Zeilen aus der Liste; die Dateien bleiben auf dem Datenträger.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start To Delete Files.</source>
        <translation>Löschen der Dateien starten.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Show Related Help.</source>
        <translation>Zugehörige Hilfe anzeigen.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Options Page</source>
        <translation>Seite „Einstellungen“</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; Keep each run of blanks: another label stands in it; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>You can choose                                              or set                  </source>
        <translation>Bearbeiten Sie                                              oder                  </translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Confirmation Messages</source>
        <translation>Bestätigungsmeldungen</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Deleting Options</source>
        <translation>Löschoptionen</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>To increase the operation security.</source>
        <translation>Für mehr Sicherheit beim Löschen.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Options page.</source>
        <translation>Öffnet die Hilfe zur Seite „Einstellungen“.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Deleting Options]</source>
        <translation>[Löschoptionen]</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Clear Magnetic Data By Overwrite (Recommended)</source>
        <translation>&amp;Magnetische Daten überschreiben (empfohlen)</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Overwrite Times:</source>
        <translation>Durchgänge:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>How many times each file is overwritten, 1 to 3.</source>
        <translation>Wie oft jede Datei überschrieben wird, 1 bis 3.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Verify By Reading Back</source>
        <translation>Durch Zurücklesen &amp;prüfen</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Always Save Log File For Last Action</source>
        <translation>Protokoll der letzten Aktion immer &amp;speichern</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Confirmations]</source>
        <translation>[Bestätigungen]</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Deleting Files</source>
        <translation>&amp;Löschen von Dateien</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Clearing The &amp;File List</source>
        <translation>Leeren der &amp;Dateiliste</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Remove Items From List</source>
        <translation>&amp;Entfernen aus der Liste</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>E&amp;xit To Windows</source>
        <translation>&amp;Beenden des Programms</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Operation Stop</source>
        <translation>&amp;Abbrechen des Vorgangs</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Puts the default settings on the page and saves them.</source>
        <translation>Setzt die Standardwerte auf dieser Seite ein und speichert sie.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Load Defaults</source>
        <translation>Standardwerte laden</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Saves the settings on this page.</source>
        <translation>Speichert die Einstellungen dieser Seite.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>About Page</source>
        <translation>Seite „Über Korvandel“</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Korvandel</source>
        <translation>Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the web site.</source>
        <translation>Ein Doppelklick öffnet die Website.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>For Win 95/98/SE/ME/NT/2000/XP</source>
        <translation>Für Win 95/98/SE/ME/NT/2000/XP</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Web site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the web site (F7).</source>
        <translation>Öffnet die Website (F7).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Updates:</source>
        <translation>Updates:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the update page.</source>
        <translation>Öffnet die Updateseite.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Writes a message to the maker (F8).</source>
        <translation>Schreibt eine Nachricht an den Hersteller (F8).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the update page.</source>
        <translation>Ein Doppelklick öffnet die Updateseite.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Program Menu</source>
        <translation>Programmmenü</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the program menu: right click, Shift+F10 or the Menu key. A double click closes the program.</source>
        <translation>Öffnet das Programmmenü: Rechtsklick, Shift+F10 oder die Menütaste. Ein Doppelklick schließt das Programm.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>About Korvandel</source>
        <translation>Über Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the About page (F5).</source>
        <translation>Zeigt die Seite „Über Korvandel“ (F5).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Configurations</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Options page (F3).</source>
        <translation>Zeigt die Seite „Einstellungen“ (F3).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Wiping Page</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Wipe page (F2).</source>
        <translation>Zeigt die Seite „Löschen“ (F2).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Minimizes the program (F6).</source>
        <translation>Minimiert das Programm (F6).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help topics (F1).</source>
        <translation>Öffnet die Hilfethemen (F1).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Closes the program (F10).</source>
        <translation>Schließt das Programm (F10).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Wiping...</source>
        <translation>Wird gelöscht...</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Stops the run (Escape).</source>
        <translation>Bricht den Lauf ab (Escape).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Wiping</source>
        <translation>Löschvorgang</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>File Progress</source>
        <translation>Dateifortschritt</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How much of the file in progress is done.</source>
        <translation>Wie viel der aktuellen Datei erledigt ist.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Total Progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How many of the run's files are done.</source>
        <translation>Wie viele Dateien des Laufs erledigt sind.</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Type the first letters of a word</source>
        <translation>Geben Sie die ersten Buchstaben eines Wortes ein</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Forward &gt;</source>
        <translation>Vorwärts &gt;</translation>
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
        <translation>Aufruf: korvandel [--] [DATEI|ORDNER]...
       korvandel --wipe-trash
Öffnet das Korvandel-Fenster mit den Dateien und Ordnern in seiner Liste, als
wären sie darauf gezogen worden: Ein Ordner fügt jede Datei darunter hinzu.
Läuft Korvandel für diesen Benutzer bereits, kommen sie stattdessen in dessen
Liste. Nichts wird gelöscht, bevor „Löschen starten“ gedrückt wird.

  --wipe-trash  im Fenster fragen, ob der Papierkorb sicher zu leeren ist,
                wie „Papierkorb sicher leeren...“ im Menü des Programmsymbols
  --help        diesen Text anzeigen
  --version     die Version anzeigen
  --            Ende der Optionen: jedes weitere Argument ist Datei oder Ordner
</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>unknown option '%1'</source>
        <translation>unbekannte Option '%1'</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp</extracomment>
        <source>: no such file or folder</source>
        <translation>: Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>the running Korvandel did not answer; try again when it is free</source>
        <translation>die laufende Korvandel-Instanz hat nicht geantwortet; versuchen Sie es erneut, wenn sie frei ist</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>cannot open %1; items given to a later korvandel open a window of their own</source>
        <translation>%1 kann nicht geöffnet werden; an ein später gestartetes korvandel übergebene Elemente öffnen ein eigenes Fenster</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>no display found (DISPLAY is not set); start it in a desktop session or under xvfb-run</source>
        <translation>kein Display gefunden (DISPLAY ist nicht gesetzt); starten Sie das Programm in einer Desktop-Sitzung oder mit xvfb-run</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <extracomment>ui/win32/Form1.cpp</extracomment>
        <source>Korvandel is finishing the file it is wiping.</source>
        <translation>Korvandel schließt das Löschen der aktuellen Datei ab.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Usage: korvandel [--] [FILE|FOLDER]...
       korvandel --wipe-trash

Opens the Korvandel window with the files and folders in its list, as if they had been dropped on it: a folder adds every file below it. When Korvandel already runs, they are added to its list instead. Nothing is wiped until Start Wiping is pressed.

--wipe-trash asks in the window whether to wipe everything in the Recycle Bin, as "Wipe Trash..." in the menu of the program picture does.</source>
        <translation>Aufruf: korvandel [--] [DATEI|ORDNER]...
       korvandel --wipe-trash

Öffnet das Korvandel-Fenster mit den Dateien und Ordnern in seiner Liste, als wären sie darauf gezogen worden: Ein Ordner fügt jede Datei darunter hinzu. Läuft Korvandel bereits, kommen sie stattdessen in dessen Liste. Nichts wird gelöscht, bevor „Löschen starten“ gedrückt wird.

--wipe-trash fragt im Fenster, ob alles im Papierkorb sicher gelöscht werden soll, wie „Papierkorb sicher leeren...“ im Menü des Programmsymbols.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (process %1)</source>
        <translation> (Prozess %1)</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs as another user.</source>
        <translation>es unter einem anderen Benutzer läuft.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it is not Korvandel.</source>
        <translation>es nicht Korvandel ist.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs at a lower integrity level than this Korvandel, as a sandboxed program does.</source>
        <translation>es mit einer niedrigeren Integritätsstufe läuft als dieses Korvandel, wie ein Programm in einer Sandbox.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it could not be checked to be Korvandel.</source>
        <translation>nicht geprüft werden konnte, ob es Korvandel ist.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Korvandel seems to run already, but the files and folders were not handed to it: the program that answered, </source>
        <translation>Korvandel scheint bereits zu laufen, aber die Dateien und Ordner wurden nicht übergeben: Das Programm, das geantwortet hat, </translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, was refused because </source>
        <translation>, wurde abgelehnt, weil </translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>

They are in this window instead. This window does not take files from other Korvandel windows.</source>
        <translation>

Sie sind stattdessen in diesem Fenster. Dieses Fenster übernimmt keine Dateien aus anderen Korvandel-Fenstern.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>The running Korvandel did not answer; try again when it is free.</source>
        <translation>Die laufende Korvandel-Instanz hat nicht geantwortet; versuchen Sie es erneut, wenn sie frei ist.</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>reached through a symbolic link</source>
        <translation>über einen symbolischen Link erreicht</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a device; this program wipes files</source>
        <translation>es ist ein Gerät; dieses Programm löscht Dateien</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a kernel pseudo file, not data on a disk</source>
        <translation>es ist eine Pseudodatei des Kernels, keine Daten auf einem Datenträger</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>partly overwritten by a stopped run</source>
        <translation>durch einen abgebrochenen Lauf teilweise überschrieben</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in NTFS's $LogFile and USN journal</source>
        <translation>Namen in $LogFile und USN-Journal von NTFS</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in the MFT records of deleted files</source>
        <translation>Namen in den MFT-Einträgen gelöschter Dateien</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks only root's cleaning reaches</source>
        <translation>gelöschte Daten und Namen in Blöcken, die nur eine Bereinigung als root erreicht</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks XFS keeps for itself</source>
        <translation>gelöschte Daten und Namen in Blöcken, die XFS für sich behält</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies in cells the flash drive hides</source>
        <translation>alte Kopien in Zellen, die das Flash-Laufwerk verbirgt</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies that copy-on-write and snapshots keep</source>
        <translation>alte Kopien, die Copy-on-Write und Snapshots aufbewahren</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>copies on the server, which only it can clean</source>
        <translation>Kopien auf dem Server, die nur dieser bereinigen kann</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in free space, which is not cleaned here</source>
        <translation>gelöschte Daten und Namen im freien Speicher, der hier nicht bereinigt wird</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the XFS log</source>
        <translation>das XFS-Log</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the file system's journal</source>
        <translation>das Journal des Dateisystems</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the run was stopped before it had gone round</source>
        <translation>der Lauf wurde abgebrochen, bevor er den ganzen Bereich durchlaufen hatte</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the system does not tell enough of it to go round it</source>
        <translation>das System gibt zu wenig darüber an, um alles zu durchlaufen</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>fill with zeros</source>
        <translation>mit Nullen füllen</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discard (FITRIM)</source>
        <translation>verwerfen (FITRIM)</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reaching the folder</source>
        <translation>Zugriff auf den Ordner</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>inspecting the file system</source>
        <translation>Prüfen des Dateisystems</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>creating a fill file</source>
        <translation>Anlegen einer Fülldatei</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>filling</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>flushing</source>
        <translation>Schreiben der Puffer</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discarding</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>syncing the file system</source>
        <translation>Synchronisieren des Dateisystems</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>lowering the file system's own reserve</source>
        <translation>Senken der Reserve des Dateisystems</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>putting back the file system's own reserve</source>
        <translation>Wiederherstellen der Reserve des Dateisystems</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>clearing the journal</source>
        <translation>Leeren des Journals</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp, engine/shredder.cpp</extracomment>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reserved for the administrator, and deleted data and names may sit there: run as root to reach it</source>
        <translation>für den Administrator reserviert, und dort können gelöschte Daten und Namen liegen: als root ausführen, um ihn zu erreichen</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>beyond this user's disk quota</source>
        <translation>über dem Speicherkontingent dieses Benutzers</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept by the file system for its own structures: no file can take it, so old data there stays until the file system uses it</source>
        <translation>vom Dateisystem für eigene Strukturen belegt: keine Datei kann ihn nutzen, daher bleiben alte Daten dort, bis das Dateisystem ihn verwendet</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept back by the file system for its own use, and deleted data and names may sit there: a run as root lowers this reserve for the fill</source>
        <translation>vom Dateisystem für den eigenen Gebrauch zurückgehalten, und dort können gelöschte Daten und Namen liegen: ein Lauf als root senkt diese Reserve für das Füllen</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>taken during the run, but not known to hold zeros: the fill files' own block lists, writes the file system could not place, or other programs' files</source>
        <translation>während des Laufs belegt, aber nicht nachweislich mit Nullen gefüllt: die Blocklisten der Fülldateien selbst, Schreibvorgänge, die das Dateisystem nicht unterbringen konnte, oder Dateien anderer Programme</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>still free at the end: freed by other programs after the fill ended, or held back by the file system</source>
        <translation>am Ende noch frei: nach dem Füllen von anderen Programmen freigegeben oder vom Dateisystem zurückgehalten</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the run was stopped</source>
        <translation>nicht erreicht: der Lauf wurde abgebrochen</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the fill ended early</source>
        <translation>nicht erreicht: das Füllen endete vorzeitig</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>A discard drops the drive's mapping of the freed blocks: reading them back gives zeros or nothing. It is no sanitize: the drive may keep the old content in cells it hides until it reuses them.</source>
        <translation>Das Verwerfen (Discard) hebt die Zuordnung der freigegebenen Blöcke im Laufwerk auf: Beim Zurücklesen ergeben sie Nullen oder nichts. Es ist kein sicheres Löschen (Sanitize): Das Laufwerk kann den alten Inhalt in verborgenen Zellen behalten, bis es sie wiederverwendet.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>The loop device gave the freed blocks back to the file system that holds its backing file; their old content now lies in that file system's free space, which this run did not clean.</source>
        <translation>Das Loop-Gerät hat die freigegebenen Blöcke an das Dateisystem zurückgegeben, das seine Backing-Datei enthält; ihr alter Inhalt liegt nun im freien Speicher dieses Dateisystems, den dieser Lauf nicht bereinigt hat.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>File systems count discards differently: ext4 counts the free blocks it discarded and skips what it has discarded since it was mounted, so a second run may count little; XFS counts the whole range it went through.</source>
        <translation>Dateisysteme zählen verworfene Blöcke unterschiedlich: ext4 zählt die freien Blöcke, die es verworfen hat, und überspringt, was es seit dem Einhängen schon verworfen hat, sodass ein zweiter Lauf wenig zählen kann; XFS zählt den ganzen durchlaufenen Bereich.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>On flash, the zeros go to cells the drive chooses: old copies may stay in cells it hides.</source>
        <translation>Auf Flash-Speicher landen die Nullen in Zellen, die das Laufwerk wählt: Alte Kopien können in verborgenen Zellen bleiben.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with zero-out)</source>
        <translation>geleert (Checkpoint mit Überschreiben durch Nullen)</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with discard)</source>
        <translation>geleert (Checkpoint mit Verwerfen)</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>it could not be renamed first</source>
        <translation>vorheriges Umbenennen war nicht möglich</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the free entries of its folder could not all be overwritten</source>
        <translation>die freien Einträge des Ordners konnten nicht alle überschrieben werden</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the file system keeps names in its file records, folder index and journal</source>
        <translation>das Dateisystem bewahrt Namen in seinen Dateieinträgen, im Ordnerindex und im Journal auf</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>its file system keeps the names of deleted files in its file records, folder index and journal: old names may remain on the disk</source>
        <translation>das Dateisystem bewahrt die Namen gelöschter Dateien in seinen Dateieinträgen, im Ordnerindex und im Journal auf: alte Namen können auf dem Datenträger verbleiben</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.h</extracomment>
        <source>its old name may remain on the disk</source>
        <translation>der alte Name kann auf dem Datenträger verbleiben</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>copy-on-write file system</source>
        <translation>Copy-on-Write-Dateisystem</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>network file system</source>
        <translation>Netzwerkdateisystem</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>inline data</source>
        <translation>Inline-Daten</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>shared blocks</source>
        <translation>gemeinsam genutzte Blöcke</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>the journal may keep copies of its blocks</source>
        <translation>das Journal kann Kopien der Blöcke aufbewahren</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>on flash storage: old copies may stay in cells the drive hides</source>
        <translation>auf Flash-Speicher: alte Kopien können in verborgenen Zellen des Laufwerks bleiben</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>FUSE file system: where the data goes is up to the program behind it</source>
        <translation>FUSE-Dateisystem: wohin die Daten gehen, bestimmt das Programm dahinter</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a symbolic link: only the link itself is removed</source>
        <translation>es ist ein symbolischer Link: nur der Link selbst wird entfernt</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a reparse point: a link, or data that a file-system filter keeps its own way</source>
        <translation>es ist ein Analysepunkt (Reparse Point): ein Link oder Daten, die ein Dateisystemfilter auf eigene Weise verwaltet</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is one of this program's own files</source>
        <translation>es ist eine der eigenen Dateien dieses Programms</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in this program's own folder</source>
        <translation>es liegt im eigenen Ordner dieses Programms</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in the system's own folders</source>
        <translation>es liegt in den Systemordnern</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>its file system could not be asked</source>
        <translation>das Dateisystem konnte nicht abgefragt werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot reach its folder</source>
        <translation>Ordner nicht erreichbar</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot wipe it</source>
        <translation>kann nicht sicher gelöscht werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>left alone</source>
        <translation>unangetastet gelassen</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot make it writable</source>
        <translation>kann nicht schreibbar gemacht werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot open it</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>overwrite failed</source>
        <translation>Überschreiben fehlgeschlagen</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot cut it to zero length</source>
        <translation>kann nicht auf Länge null gekürzt werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot delete it</source>
        <translation>kann nicht gelöscht werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not reach its folder</source>
        <translation>Ordner konnte nicht erreicht werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not wipe it</source>
        <translation>konnte nicht sicher gelöscht werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not make it writable</source>
        <translation>konnte nicht schreibbar gemacht werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not open it</source>
        <translation>konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not overwrite it</source>
        <translation>konnte nicht überschrieben werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not cut it to zero length</source>
        <translation>konnte nicht auf Länge null gekürzt werden</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not delete it</source>
        <translation>konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <extracomment>platform/translation.cpp; Translate only what follows '}': the thousands separator of the language (',' '.' ' ' or a no-break space)</extracomment>
        <source>{thousands separator},</source>
        <translation>{thousands separator}.</translation>
    </message>
</context>
</TS>