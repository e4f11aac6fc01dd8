<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>korvandel</name>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Varnholt &amp;Web site</source>
        <translation>&amp;Сайт Varnholt</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Korvandel &amp;Update Page</source>
        <translation>Страница &amp;обновлений Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Con&amp;tact With Varnholt</source>
        <translation>&amp;Связаться с Varnholt</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>E&amp;xit From Korvandel</source>
        <translation>Вы&amp;ход из Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Korvandel &amp;Help</source>
        <translation>&amp;Справка по Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;About Korvandel</source>
        <translation>&amp;О программе Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Go Online</source>
        <translation>&amp;Интернет</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Configurations</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Clean &amp;Free Space...</source>
        <translation>Очистить &amp;свободное место...</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Wipe &amp;Trash...</source>
        <translation>Стереть &amp;корзину...</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Wipe Selected Files From Disk?</source>
        <translation>Действительно стереть выбранные файлы с диска?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove Selected File(s) From List?</source>
        <translation>Действительно убрать выбранные файлы из списка?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove All Selected File(s) From List?</source>
        <translation>Действительно убрать все выбранные файлы из списка?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Exit From Varnholt Korvandel 2003?</source>
        <translation>Действительно выйти из Varnholt Korvandel 2003?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Configuration Saved Successfully.</source>
        <translation>Настройки сохранены.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select File(s)</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select The Folder Whose Free Space To Clean</source>
        <translation>Выберите папку для очистки свободного места</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>The Trash Is Empty.</source>
        <translation>Корзина пуста.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>not wiped: the run was stopped before it</source>
        <translation>не стёрт: стирание остановлено до этого файла</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Physical Memory:</source>
        <translation>Физическая память:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Momory Available To Windows:</source>
        <translation>Память, доступная Windows:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Used Memory:</source>
        <translation>Используемая память:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Memory Usage:</source>
        <translation>Загрузка памяти:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Version: 2003 Released </source>
        <translation>Версия: 2003, выпущена </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Web Browser Could Be Started To Open %1.</source>
        <translation>Не удалось запустить веб-браузер, чтобы открыть %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Mail Program Could Be Started To Write To %1.</source>
        <translation>Не удалось запустить почтовую программу, чтобы написать на %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning Free Space, </source>
        <translation>Очистка свободного места, </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>overwriting the journal</source>
        <translation>перезапись журнала</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, about </source>
        <translation>, около </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> left</source>
        <translation> до конца</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (other programs may find the disk full until the end)</source>
        <translation> (до конца работы другие программы могут считать диск заполненным)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of the file system that holds </source>
        <translation>Свободное место файловой системы с папкой </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was not cleaned: </source>
        <translation> не очищено: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system discards its free blocks only for an administrator)</source>
        <translation> (файловая система сбрасывает свободные блоки только для администратора)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system or its device takes no discards)</source>
        <translation> (файловая система или её устройство не принимает сброс блоков)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>. Every block written was given back.</source>
        <translation>. Все записанные блоки освобождены.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Clean The Free Space Of The File System That Holds </source>
        <translation>Очистить свободное место файловой системы с папкой </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning of the free space of </source>
        <translation>Очистка свободного места на </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was stopped: every block written was given back.</source>
        <translation> остановлена: все записанные блоки освобождены.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of </source>
        <translation>Свободное место на </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was cleaned.</source>
        <translation> очищено.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Method: </source>
        <translation>Метод: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Reached: </source>
        <translation>Охвачено: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) discarded, as the file system counts them.</source>
        <translation> байт) сброшено, по подсчёту файловой системы.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) of zeros on the device.</source>
        <translation> байт) — нули на устройстве.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not reached: </source>
        <translation>Не охвачено: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes): </source>
        <translation> байт): </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Journal: </source>
        <translation>Журнал: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not cleared: </source>
        <translation>Не очищено: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Cleaning of the free space of %1 was stopped: every block written was given back.</source>
        <translation>Очистка свободного места на %1 остановлена: все записанные блоки освобождены.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The free space of %1 was cleaned.</source>
        <translation>Свободное место на %1 очищено.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Reached: %1, by %2.</source>
        <translation>Охвачено: %1, метод: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Not reached: %1: %2.</source>
        <translation>Не охвачено: %1: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>Some traces of deleted files may remain: see More Details.</source>
        <translation>Могут остаться следы удалённых файлов: см. «Подробнее».</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>file was</source>
        <translation>файл</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>files were</source>
        <translation>файлов</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping the Trash was stopped: %1 wiped and %2 left in place, the one in progress perhaps partly overwritten.</source>
        <translation>Стирание корзины остановлено. Стёрто: %1, оставлено на месте: %2; текущий файл, возможно, частично перезаписан.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>was</source>
        <translation>шт.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>were</source>
        <translation>шт.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Nothing in the Trash was wiped:</source>
        <translation>Из корзины ничего не стёрто:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was not wiped completely: %1 wiped, %2 not.</source>
        <translation>Корзина стёрта не полностью. Стёрто: %1, не стёрто: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was wiped: %1 overwritten and deleted.</source>
        <translation>Корзина стёрта. Перезаписано и удалено: %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>The files not wiped are in the list, marked, with the reason.</source>
        <translation>Нестёртые файлы отмечены в списке, с указанием причины.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>... and %1 more.</source>
        <translation>... и ещё %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds No Items, But %1 Of Earlier Ones. Are You Sure To Wipe Them From Disk?</source>
        <translation>В корзине нет объектов, но есть %1 о прежних объектах. Действительно стереть их с диска?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Record</source>
        <translation>запись</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Records</source>
        <translation>записей</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds %1. Are You Sure To Wipe Everything In It From Disk?</source>
        <translation>В корзине %1. Действительно стереть всё её содержимое с диска?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Item</source>
        <translation>объект</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Items</source>
        <translation>объектов</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp, ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>There Is No Selected File.</source>
        <translation>Нет выбранных файлов.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> Selected File(s).</source>
        <translation> файл(ов) выбрано.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>The File Was Wiped.</source>
        <translation>Файл стёрт.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>All %1 Files Wiped.</source>
        <translation>Стёрты все файлы: %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1 Of %2 Files Wiped; %3 Left In The List.</source>
        <translation>Стёрто файлов: %1 из %2; осталось в списке: %3.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Stopped: %1</source>
        <translation>Остановлено: %1</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Risky</source>
        <translation>Рискованный</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Failed</source>
        <translation>Ошибка</translation>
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
        <translation>осталось около %1 с</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 min left</source>
        <translation>осталось около %1 мин</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 h %2 min left</source>
        <translation>осталось около %1 ч %2 мин</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3)</source>
        <translation>Стирание %1 (%2 из %3)</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3), %4</source>
        <translation>Стирание %1 (%2 из %3), %4</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.h</extracomment>
        <source>Are You Sure To Abort The Wipe Operation?</source>
        <translation>Действительно прервать стирание?</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>More Details...</source>
        <translation>Подробнее...</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Fewer Details</source>
        <translation>Скрыть подробности</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.h, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1.cpp, ui/win32/Program.cpp</extracomment>
        <source>Varnholt Korvandel 2003</source>
        <translation>Varnholt Korvandel 2003</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Wipe Page</source>
        <translation>Страница стирания</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>You can press       or drag and drop files or folders to the following list and</source>
        <translation>Вы можете нажать кнопку       или перетащить файлы и папки в список ниже, а затем</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Press                              to wipe them from disk.</source>
        <translation>нажать                              для стирания с диска.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start Wiping</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Wipe page.</source>
        <translation>Открывает справку по странице стирания.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>File List</source>
        <translation>Список файлов</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>The files to wipe. Each row tells its path, its mark (Normal, Risky or Failed) and the mark's reason.</source>
        <translation>Файлы для стирания. В каждой строке — путь, отметка («Обычный», «Рискованный» или «Ошибка») и причина отметки.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Add File(s) To List.</source>
        <translation>Добавить файлы в список.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the file dialog (Insert).</source>
        <translation>Открывает окно выбора файлов (Insert).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Remove Selected File(s) From List.</source>
        <translation>Убрать выбранные файлы из списка.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes the selected rows from the list; the files stay on the disk (Delete).</source>
        <translation>Убирает выбранные строки из списка; файлы остаются на диске (Delete).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Clear File(s) List.</source>
        <translation>Очистить список файлов.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes every row from the list; the files stay on the disk.</source>
        <translation>Убирает все строки из списка; файлы остаются на диске.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start To Delete Files.</source>
        <translation>Начать удаление файлов.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Show Related Help.</source>
        <translation>Показать справку по разделу.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Options Page</source>
        <translation>Страница настроек</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; Keep each run of blanks: another label stands in it; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>You can choose                                              or set                  </source>
        <translation>Здесь можно настроить                                              или задать                  </translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Confirmation Messages</source>
        <translation>Запросы подтверждения</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Deleting Options</source>
        <translation>Параметры удаления</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>To increase the operation security.</source>
        <translation>для большей безопасности операций.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Options page.</source>
        <translation>Открывает справку по странице настроек.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Deleting Options]</source>
        <translation>[Параметры удаления]</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Clear Magnetic Data By Overwrite (Recommended)</source>
        <translation>&amp;Затирать данные перезаписью (рекомендуется)</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Overwrite Times:</source>
        <translation>Число перезаписей:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>How many times each file is overwritten, 1 to 3.</source>
        <translation>Сколько раз перезаписывается каждый файл, от 1 до 3.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Verify By Reading Back</source>
        <translation>&amp;Проверять чтением</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Always Save Log File For Last Action</source>
        <translation>&amp;Всегда сохранять журнал последней операции</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Confirmations]</source>
        <translation>[Подтверждения]</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Deleting Files</source>
        <translation>&amp;Удаление файлов</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Clearing The &amp;File List</source>
        <translation>&amp;Очистка списка файлов</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Remove Items From List</source>
        <translation>Удаление из &amp;списка</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>E&amp;xit To Windows</source>
        <translation>&amp;Выход в Windows</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Operation Stop</source>
        <translation>Ос&amp;тановка операции</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Puts the default settings on the page and saves them.</source>
        <translation>Устанавливает на странице настройки по умолчанию и сохраняет их.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Load Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Saves the settings on this page.</source>
        <translation>Сохраняет настройки этой страницы.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Save Settings</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>About Page</source>
        <translation>Страница «О программе»</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Korvandel</source>
        <translation>Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the web site.</source>
        <translation>Двойной щелчок открывает сайт.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>For Win 95/98/SE/ME/NT/2000/XP</source>
        <translation>Для Win 95/98/SE/ME/NT/2000/XP</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Web site:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the web site (F7).</source>
        <translation>Открывает сайт (F7).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Updates:</source>
        <translation>Обновления:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the update page.</source>
        <translation>Открывает страницу обновлений.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Writes a message to the maker (F8).</source>
        <translation>Открывает письмо разработчику (F8).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the update page.</source>
        <translation>Двойной щелчок открывает страницу обновлений.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Program Menu</source>
        <translation>Меню программы</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the program menu: right click, Shift+F10 or the Menu key. A double click closes the program.</source>
        <translation>Открывает меню программы: щелчок правой кнопкой, Shift+F10 или клавиша Menu. Двойной щелчок закрывает программу.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>About Korvandel</source>
        <translation>О Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the About page (F5).</source>
        <translation>Показывает страницу «О программе» (F5).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Configurations</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Options page (F3).</source>
        <translation>Показывает страницу настроек (F3).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Wiping Page</source>
        <translation>Стирание</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Wipe page (F2).</source>
        <translation>Показывает страницу стирания (F2).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Minimizes the program (F6).</source>
        <translation>Сворачивает программу (F6).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help topics (F1).</source>
        <translation>Открывает разделы справки (F1).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Closes the program (F10).</source>
        <translation>Закрывает программу (F10).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Wiping...</source>
        <translation>Стирание...</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Stops the run (Escape).</source>
        <translation>Останавливает стирание (Escape).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Wiping</source>
        <translation>Стирание</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>File Progress</source>
        <translation>Ход стирания файла</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How much of the file in progress is done.</source>
        <translation>Какая часть текущего файла уже обработана.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Total Progress</source>
        <translation>Общий ход стирания</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How many of the run's files are done.</source>
        <translation>Сколько файлов этого стирания уже обработано.</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Index</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Type the first letters of a word</source>
        <translation>Введите первые буквы слова</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>&lt; Back</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Forward &gt;</source>
        <translation>Вперёд &gt;</translation>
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
        <translation>Вызов: korvandel [--] [ФАЙЛ|ПАПКА]...
       korvandel --wipe-trash
Открывает окно Korvandel с этими файлами и папками в списке, как если бы
их перетащили в окно: папка добавляет все файлы внутри неё. Если Korvandel
уже запущен этим пользователем, они добавляются в его список.
Ничего не стирается, пока не нажата кнопка «Стереть».

  --wipe-trash  спросить в окне, стереть ли всё содержимое корзины,
                как пункт «Стереть корзину...» в меню значка программы
  --help        показать эту справку
  --version     показать версию
  --            конец параметров: все следующие аргументы — файлы или папки
</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>unknown option '%1'</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp</extracomment>
        <source>: no such file or folder</source>
        <translation>: нет такого файла или папки</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>the running Korvandel did not answer; try again when it is free</source>
        <translation>запущенный Korvandel не ответил; повторите попытку, когда он освободится</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>cannot open %1; items given to a later korvandel open a window of their own</source>
        <translation>не удаётся открыть %1; объекты, переданные следующему запуску korvandel, откроются в отдельном окне</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>no display found (DISPLAY is not set); start it in a desktop session or under xvfb-run</source>
        <translation>не найден дисплей (DISPLAY не задан); запустите программу в сеансе рабочего стола или через xvfb-run</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <extracomment>ui/win32/Form1.cpp</extracomment>
        <source>Korvandel is finishing the file it is wiping.</source>
        <translation>Korvandel завершает стирание текущего файла.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Usage: korvandel [--] [FILE|FOLDER]...
       korvandel --wipe-trash

Opens the Korvandel window with the files and folders in its list, as if they had been dropped on it: a folder adds every file below it. When Korvandel already runs, they are added to its list instead. Nothing is wiped until Start Wiping is pressed.

--wipe-trash asks in the window whether to wipe everything in the Recycle Bin, as "Wipe Trash..." in the menu of the program picture does.</source>
        <translation>Вызов: korvandel [--] [ФАЙЛ|ПАПКА]...
       korvandel --wipe-trash

Открывает окно Korvandel с этими файлами и папками в списке, как если бы их перетащили в окно: папка добавляет все файлы внутри неё. Если Korvandel уже запущен, они добавляются в его список. Ничего не стирается, пока не нажата кнопка «Стереть».

--wipe-trash спрашивает в окне, стереть ли всё содержимое корзины, как пункт «Стереть корзину...» в меню значка программы.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>a program</source>
        <translation>неизвестная программа</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (process %1)</source>
        <translation> (процесс %1)</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs as another user.</source>
        <translation>она запущена от имени другого пользователя.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it is not Korvandel.</source>
        <translation>это не Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs at a lower integrity level than this Korvandel, as a sandboxed program does.</source>
        <translation>она работает с более низким уровнем целостности, чем этот Korvandel, как программа в песочнице.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it could not be checked to be Korvandel.</source>
        <translation>не удалось проверить, что это Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Korvandel seems to run already, but the files and folders were not handed to it: the program that answered, </source>
        <translation>Korvandel, похоже, уже запущен, но файлы и папки ему не переданы: ответившая программа, </translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, was refused because </source>
        <translation>, отклонена, так как </translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>

They are in this window instead. This window does not take files from other Korvandel windows.</source>
        <translation>

Вместо этого они открыты в этом окне. Это окно не принимает файлы из других окон Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>The running Korvandel did not answer; try again when it is free.</source>
        <translation>Запущенный Korvandel не ответил; повторите попытку, когда он освободится.</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>reached through a symbolic link</source>
        <translation>доступен через символическую ссылку</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a device; this program wipes files</source>
        <translation>это устройство; программа стирает только файлы</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a kernel pseudo file, not data on a disk</source>
        <translation>это псевдофайл ядра, а не данные на диске</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>partly overwritten by a stopped run</source>
        <translation>частично перезаписан прерванным стиранием</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in NTFS's $LogFile and USN journal</source>
        <translation>имена в $LogFile и журнале USN файловой системы NTFS</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in the MFT records of deleted files</source>
        <translation>имена в записях MFT удалённых файлов</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks only root's cleaning reaches</source>
        <translation>удалённые данные и имена в блоках, которые охватывает только очистка от имени root</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks XFS keeps for itself</source>
        <translation>удалённые данные и имена в блоках, которые XFS оставляет для себя</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies in cells the flash drive hides</source>
        <translation>старые копии в скрытых ячейках флеш-накопителя</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies that copy-on-write and snapshots keep</source>
        <translation>старые копии, сохраняемые копированием при записи и снимками</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>copies on the server, which only it can clean</source>
        <translation>копии на сервере, которые может очистить только он</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in free space, which is not cleaned here</source>
        <translation>удалённые данные и имена в свободном месте, которое здесь не очищается</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the XFS log</source>
        <translation>журнал XFS</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the file system's journal</source>
        <translation>журнал файловой системы</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the run was stopped before it had gone round</source>
        <translation>очистка остановлена до полного прохода</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the system does not tell enough of it to go round it</source>
        <translation>система сообщает о нём слишком мало, чтобы пройти его целиком</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>fill with zeros</source>
        <translation>заполнение нулями</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discard (FITRIM)</source>
        <translation>сброс (FITRIM)</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reaching the folder</source>
        <translation>доступ к папке</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>inspecting the file system</source>
        <translation>проверка файловой системы</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>creating a fill file</source>
        <translation>создание файла заполнения</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>filling</source>
        <translation>заполнение</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>flushing</source>
        <translation>запись кэша на диск</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discarding</source>
        <translation>сброс блоков</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>syncing the file system</source>
        <translation>синхронизация файловой системы</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>lowering the file system's own reserve</source>
        <translation>уменьшение резерва файловой системы</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>putting back the file system's own reserve</source>
        <translation>возврат резерва файловой системы</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>clearing the journal</source>
        <translation>очистка журнала</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp, engine/shredder.cpp</extracomment>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reserved for the administrator, and deleted data and names may sit there: run as root to reach it</source>
        <translation>зарезервировано для администратора, там могут оставаться удалённые данные и имена: чтобы охватить это место, запустите от имени root</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>beyond this user's disk quota</source>
        <translation>сверх дисковой квоты этого пользователя</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept by the file system for its own structures: no file can take it, so old data there stays until the file system uses it</source>
        <translation>занято файловой системой под её структуры: ни один файл не может его занять, поэтому старые данные остаются там, пока файловая система не использует это место</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept back by the file system for its own use, and deleted data and names may sit there: a run as root lowers this reserve for the fill</source>
        <translation>удержано файловой системой для собственных нужд, там могут оставаться удалённые данные и имена: при запуске от имени root этот резерв уменьшается на время заполнения</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>taken during the run, but not known to hold zeros: the fill files' own block lists, writes the file system could not place, or other programs' files</source>
        <translation>занято во время работы, но нули там не гарантированы: списки блоков самих файлов заполнения, записи, которые файловая система не смогла разместить, или файлы других программ</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>still free at the end: freed by other programs after the fill ended, or held back by the file system</source>
        <translation>свободно в конце: освобождено другими программами после заполнения или удержано файловой системой</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the run was stopped</source>
        <translation>не охвачено: очистка остановлена</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the fill ended early</source>
        <translation>не охвачено: заполнение закончилось раньше</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached</source>
        <translation>не охвачено</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>A discard drops the drive's mapping of the freed blocks: reading them back gives zeros or nothing. It is no sanitize: the drive may keep the old content in cells it hides until it reuses them.</source>
        <translation>Сброс удаляет в накопителе привязку освобождённых блоков: при чтении они дают нули или ничего. Это не гарантированная очистка (sanitize): накопитель может хранить старое содержимое в скрытых ячейках, пока не использует их снова.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>The loop device gave the freed blocks back to the file system that holds its backing file; their old content now lies in that file system's free space, which this run did not clean.</source>
        <translation>Loop-устройство вернуло освобождённые блоки файловой системе, где лежит его файл-образ; их старое содержимое теперь находится в свободном месте той файловой системы, которое при этой очистке не очищалось.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>File systems count discards differently: ext4 counts the free blocks it discarded and skips what it has discarded since it was mounted, so a second run may count little; XFS counts the whole range it went through.</source>
        <translation>Файловые системы считают сброс по-разному: ext4 считает сброшенные свободные блоки и пропускает то, что уже сбросила после монтирования, поэтому повторный запуск может насчитать мало; XFS считает весь пройденный диапазон.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>On flash, the zeros go to cells the drive chooses: old copies may stay in cells it hides.</source>
        <translation>На флеш-накопителе нули попадают в ячейки, которые выбирает сам накопитель: старые копии могут остаться в скрытых ячейках.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with zero-out)</source>
        <translation>очищен (контрольная точка с обнулением)</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with discard)</source>
        <translation>очищен (контрольная точка со сбросом)</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>it could not be renamed first</source>
        <translation>не удалось сначала переименовать</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the free entries of its folder could not all be overwritten</source>
        <translation>не удалось перезаписать все свободные записи его папки</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the file system keeps names in its file records, folder index and journal</source>
        <translation>файловая система хранит имена в записях файлов, индексе папок и журнале</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>its file system keeps the names of deleted files in its file records, folder index and journal: old names may remain on the disk</source>
        <translation>его файловая система хранит имена удалённых файлов в записях файлов, индексе папок и журнале: старые имена могут остаться на диске</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.h</extracomment>
        <source>its old name may remain on the disk</source>
        <translation>его старое имя может остаться на диске</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>copy-on-write file system</source>
        <translation>файловая система с копированием при записи</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>network file system</source>
        <translation>сетевая файловая система</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>inline data</source>
        <translation>встроенные данные (inline)</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>shared blocks</source>
        <translation>общие блоки</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>the journal may keep copies of its blocks</source>
        <translation>журнал может хранить копии его блоков</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>on flash storage: old copies may stay in cells the drive hides</source>
        <translation>на флеш-накопителе: старые копии могут остаться в скрытых ячейках</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>FUSE file system: where the data goes is up to the program behind it</source>
        <translation>файловая система FUSE: куда попадают данные, решает стоящая за ней программа</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a symbolic link: only the link itself is removed</source>
        <translation>это символическая ссылка: удаляется только сама ссылка</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a reparse point: a link, or data that a file-system filter keeps its own way</source>
        <translation>это точка повторной обработки: ссылка или данные, которые фильтр файловой системы хранит по-своему</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is one of this program's own files</source>
        <translation>это один из файлов самой программы</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in this program's own folder</source>
        <translation>он находится в папке самой программы</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in the system's own folders</source>
        <translation>он находится в системных папках</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>its file system could not be asked</source>
        <translation>не удалось опросить его файловую систему</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot reach its folder</source>
        <translation>нет доступа к его папке</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot wipe it</source>
        <translation>не удаётся стереть</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>left alone</source>
        <translation>оставлен как есть</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot make it writable</source>
        <translation>не удаётся сделать доступным для записи</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot open it</source>
        <translation>не удаётся открыть</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>overwrite failed</source>
        <translation>ошибка перезаписи</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot cut it to zero length</source>
        <translation>не удаётся обрезать до нулевой длины</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot delete it</source>
        <translation>не удаётся удалить</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not reach its folder</source>
        <translation>не удалось получить доступ к его папке</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not wipe it</source>
        <translation>не удалось стереть</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not make it writable</source>
        <translation>не удалось сделать доступным для записи</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not open it</source>
        <translation>не удалось открыть</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not overwrite it</source>
        <translation>не удалось перезаписать</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not cut it to zero length</source>
        <translation>не удалось обрезать до нулевой длины</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not delete it</source>
        <translation>не удалось удалить</translation>
    </message>
    <message>
        <extracomment>platform/translation.cpp; Translate only what follows '}': the thousands separator of the language (',' '.' ' ' or a no-break space)</extracomment>
        <source>{thousands separator},</source>
        <translation>{thousands separator} </translation>
    </message>
</context>
</TS>