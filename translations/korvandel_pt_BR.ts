<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>korvandel</name>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Varnholt &amp;Web site</source>
        <translation>&amp;Site da Varnholt</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Korvandel &amp;Update Page</source>
        <translation>&amp;Atualizações do Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Con&amp;tact With Varnholt</source>
        <translation>&amp;Contato com a Varnholt</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>E&amp;xit From Korvandel</source>
        <translation>Sai&amp;r do Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Korvandel &amp;Help</source>
        <translation>A&amp;juda do Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;About Korvandel</source>
        <translation>S&amp;obre o Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Go Online</source>
        <translation>Acessar a &amp;internet</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Configurations</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Clean &amp;Free Space...</source>
        <translation>Limpar &amp;espaço livre...</translation>
    </message>
    <message>
        <extracomment>ui/PopupMenu.h; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Wipe &amp;Trash...</source>
        <translation>Apagar a &amp;Lixeira...</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Wipe Selected Files From Disk?</source>
        <translation>Tem certeza de que deseja apagar do disco os arquivos selecionados?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove Selected File(s) From List?</source>
        <translation>Tem certeza de que deseja remover da lista o(s) arquivo(s) selecionado(s)?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Remove All Selected File(s) From List?</source>
        <translation>Tem certeza de que deseja remover da lista todos os arquivos selecionados?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Are You Sure To Exit From Varnholt Korvandel 2003?</source>
        <translation>Tem certeza de que deseja sair do Varnholt Korvandel 2003?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Configuration Saved Successfully.</source>
        <translation>Configuração salva com sucesso.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select File(s)</source>
        <translation>Selecionar arquivo(s)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>Select The Folder Whose Free Space To Clean</source>
        <translation>Selecione a pasta cujo espaço livre será limpo</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>The Trash Is Empty.</source>
        <translation>A Lixeira está vazia.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1.h</extracomment>
        <source>not wiped: the run was stopped before it</source>
        <translation>não apagado: a execução foi interrompida antes de chegar a ele</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Physical Memory:</source>
        <translation>Memória física:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Momory Available To Windows:</source>
        <translation>Memória disponível para o Windows:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Used Memory:</source>
        <translation>Memória usada:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp, ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Memory Usage:</source>
        <translation>Uso da memória:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Version: 2003 Released </source>
        <translation>Versão: 2003, lançada em </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Web Browser Could Be Started To Open %1.</source>
        <translation>Nenhum navegador pôde ser iniciado para abrir %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_about.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>No Mail Program Could Be Started To Write To %1.</source>
        <translation>Nenhum programa de e-mail pôde ser iniciado para escrever para %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning Free Space, </source>
        <translation>Limpando o espaço livre, </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>overwriting the journal</source>
        <translation>sobrescrevendo o diário</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, about </source>
        <translation>, cerca de </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> left</source>
        <translation> para terminar</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (other programs may find the disk full until the end)</source>
        <translation> (outros programas podem encontrar o disco cheio até o fim)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of the file system that holds </source>
        <translation>O espaço livre do sistema de arquivos que contém </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was not cleaned: </source>
        <translation> não foi limpo: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system discards its free blocks only for an administrator)</source>
        <translation> (o sistema de arquivos só descarta seus blocos livres para um administrador)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (the file system or its device takes no discards)</source>
        <translation> (o sistema de arquivos ou seu dispositivo não aceita descartes)</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>. Every block written was given back.</source>
        <translation>. Todos os blocos gravados foram devolvidos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Clean The Free Space Of The File System That Holds </source>
        <translation>Limpar o espaço livre do sistema de arquivos que contém </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Cleaning of the free space of </source>
        <translation>A limpeza do espaço livre de </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was stopped: every block written was given back.</source>
        <translation> foi interrompida: todos os blocos gravados foram devolvidos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>The free space of </source>
        <translation>O espaço livre de </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> was cleaned.</source>
        <translation> foi limpo.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Method: </source>
        <translation>Método: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Reached: </source>
        <translation>Alcançado: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) discarded, as the file system counts them.</source>
        <translation> bytes) descartados, segundo a contagem do sistema de arquivos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes) of zeros on the device.</source>
        <translation> bytes) de zeros no dispositivo.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not reached: </source>
        <translation>Não alcançado: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> bytes): </source>
        <translation> bytes): </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Journal: </source>
        <translation>Diário: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Not cleared: </source>
        <translation>Não limpo: </translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Cleaning of the free space of %1 was stopped: every block written was given back.</source>
        <translation>A limpeza do espaço livre de %1 foi interrompida: todos os blocos gravados foram devolvidos.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The free space of %1 was cleaned.</source>
        <translation>O espaço livre de %1 foi limpo.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Reached: %1, by %2.</source>
        <translation>Alcançado: %1, método: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Not reached: %1: %2.</source>
        <translation>Não alcançado: %1: %2.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_free_space.cpp</extracomment>
        <source>Some traces of deleted files may remain: see More Details.</source>
        <translation>Podem restar vestígios de arquivos excluídos: veja Mais detalhes.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>file was</source>
        <translation>arquivo foi</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>files were</source>
        <translation>arquivos foram</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping the Trash was stopped: %1 wiped and %2 left in place, the one in progress perhaps partly overwritten.</source>
        <translation>O apagamento da Lixeira foi interrompido: %1 apagado(s) e %2 deixado(s) no lugar; o que estava em andamento pode ter sido sobrescrito em parte.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>was</source>
        <translation>foi</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>were</source>
        <translation>foram</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Nothing in the Trash was wiped:</source>
        <translation>Nada na Lixeira foi apagado:</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was not wiped completely: %1 wiped, %2 not.</source>
        <translation>A Lixeira não foi apagada por completo: %1 apagado(s), %2 mantido(s).</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash was wiped: %1 overwritten and deleted.</source>
        <translation>A Lixeira foi apagada: %1 sobrescrito(s) e excluído(s).</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>The files not wiped are in the list, marked, with the reason.</source>
        <translation>Os arquivos não apagados estão na lista, marcados, com o motivo.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>The Trash Holds No Items, But %1 Of Earlier Ones. Are You Sure To Wipe Them From Disk?</source>
        <translation>A Lixeira não contém itens, mas contém %1 de itens anteriores. Tem certeza de que deseja apagá-los do disco?</translation>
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
        <translation>A Lixeira contém %1. Tem certeza de que deseja apagar do disco tudo o que há nela?</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Item</source>
        <translation>item</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_trash.cpp</extracomment>
        <source>Items</source>
        <translation>itens</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp, ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>There Is No Selected File.</source>
        <translation>Nenhum arquivo selecionado.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> Selected File(s).</source>
        <translation> arquivo(s) selecionado(s).</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>The File Was Wiped.</source>
        <translation>O arquivo foi apagado.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>All %1 Files Wiped.</source>
        <translation>Os %1 arquivos foram apagados.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>%1 Of %2 Files Wiped; %3 Left In The List.</source>
        <translation>Arquivos apagados: %1 de %2; restantes na lista: %3.</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Stopped: %1</source>
        <translation>Interrompido: %1</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Risky</source>
        <translation>Com risco</translation>
    </message>
    <message>
        <extracomment>ui/Unit1_wipe.cpp</extracomment>
        <source>Failed</source>
        <translation>Com falha</translation>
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
        <translation>faltam cerca de %1 s</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 min left</source>
        <translation>faltam cerca de %1 min</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>about %1 h %2 min left</source>
        <translation>faltam cerca de %1 h %2 min</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3)</source>
        <translation>Apagando %1 (%2 de %3)</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>Wiping %1 (%2 of %3), %4</source>
        <translation>Apagando %1 (%2 de %3), %4</translation>
    </message>
    <message>
        <extracomment>ui/Unit2.h</extracomment>
        <source>Are You Sure To Abort The Wipe Operation?</source>
        <translation>Tem certeza de que deseja interromper o apagamento?</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>More Details...</source>
        <translation>Mais detalhes...</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Fewer Details</source>
        <translation>Menos detalhes</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.cpp, ui/win32/Dialogs.cpp</extracomment>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <extracomment>ui/qt/Dialogs.h, ui/qt/Form1.ui, ui/win32/Dialogs.cpp, ui/win32/Form1.cpp, ui/win32/Program.cpp</extracomment>
        <source>Varnholt Korvandel 2003</source>
        <translation>Varnholt Korvandel 2003</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Wipe Page</source>
        <translation>Página de apagamento</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>You can press       or drag and drop files or folders to the following list and</source>
        <translation>Você pode usar       ou arrastar e soltar arquivos ou pastas na lista abaixo e</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Press                              to wipe them from disk.</source>
        <translation>clique em                              para apagá-los do disco.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start Wiping</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Wipe page.</source>
        <translation>Abre a ajuda da página de apagamento.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>File List</source>
        <translation>Lista de arquivos</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>The files to wipe. Each row tells its path, its mark (Normal, Risky or Failed) and the mark's reason.</source>
        <translation>Os arquivos a apagar. Cada linha informa o caminho, a marca (Normal, Com risco ou Com falha) e o motivo da marca.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Add File(s) To List.</source>
        <translation>Adicionar arquivo(s) à lista.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the file dialog (Insert).</source>
        <translation>Abre a caixa de diálogo de arquivos (Insert).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Remove Selected File(s) From List.</source>
        <translation>Remover da lista o(s) arquivo(s) selecionado(s).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes the selected rows from the list; the files stay on the disk (Delete).</source>
        <translation>Remove da lista as linhas selecionadas; os arquivos continuam no disco (Delete).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Clear File(s) List.</source>
        <translation>Limpar a lista de arquivos.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Removes every row from the list; the files stay on the disk.</source>
        <translation>Remove todas as linhas da lista; os arquivos continuam no disco.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Start To Delete Files.</source>
        <translation>Iniciar a exclusão dos arquivos.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp, ui/win32/Form1_wipe.cpp</extracomment>
        <source>Show Related Help.</source>
        <translation>Mostrar a ajuda relacionada.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Options Page</source>
        <translation>Página de configurações</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; Keep each run of blanks: another label stands in it; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>You can choose                                              or set                  </source>
        <translation>Pode escolher                                              ou definir                  </translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Confirmation Messages</source>
        <translation>Mensagens de confirmação</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Deleting Options</source>
        <translation>Opções de exclusão</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>To increase the operation security.</source>
        <translation>Para aumentar a segurança da operação.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help on the Options page.</source>
        <translation>Abre a ajuda da página de configurações.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Deleting Options]</source>
        <translation>[Opções de exclusão]</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Clear Magnetic Data By Overwrite (Recommended)</source>
        <translation>&amp;Limpar dados magnéticos por sobrescrita (recomendado)</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Overwrite Times:</source>
        <translation>Nº de sobrescritas:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>How many times each file is overwritten, 1 to 3.</source>
        <translation>Quantas vezes cada arquivo é sobrescrito, de 1 a 3.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Verify By Reading Back</source>
        <translation>&amp;Verificar por releitura</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Always Save Log File For Last Action</source>
        <translation>&amp;Sempre salvar arquivo de log da última ação</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>[Confirmations]</source>
        <translation>[Confirmações]</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Deleting Files</source>
        <translation>&amp;Exclusão de arquivos</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>Clearing The &amp;File List</source>
        <translation>Limpeza da lista de &amp;arquivos</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Remove Items From List</source>
        <translation>&amp;Remoção de itens da lista</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>E&amp;xit To Windows</source>
        <translation>Saída para o &amp;Windows</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Operation Stop</source>
        <translation>&amp;Interrupção da operação</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Puts the default settings on the page and saves them.</source>
        <translation>Coloca as configurações padrão na página e as salva.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Load Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Saves the settings on this page.</source>
        <translation>Salva as configurações desta página.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_options.cpp</extracomment>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>About Page</source>
        <translation>Página Sobre</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Korvandel</source>
        <translation>Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the web site.</source>
        <translation>Um clique duplo abre o site.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>For Win 95/98/SE/ME/NT/2000/XP</source>
        <translation>Para Win 95/98/SE/ME/NT/2000/XP</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Web site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the web site (F7).</source>
        <translation>Abre o site (F7).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>Updates:</source>
        <translation>Atualizações:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the update page.</source>
        <translation>Abre a página de atualizações.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1_about.cpp</extracomment>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Writes a message to the maker (F8).</source>
        <translation>Escreve uma mensagem ao desenvolvedor (F8).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Double-click opens the update page.</source>
        <translation>Um clique duplo abre a página de atualizações.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Program Menu</source>
        <translation>Menu do programa</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the program menu: right click, Shift+F10 or the Menu key. A double click closes the program.</source>
        <translation>Abre o menu do programa: clique com o botão direito, Shift+F10 ou a tecla Menu. Um clique duplo fecha o programa.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>About Korvandel</source>
        <translation>Sobre o Korvandel</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the About page (F5).</source>
        <translation>Mostra a página Sobre (F5).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Configurations</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Options page (F3).</source>
        <translation>Mostra a página de configurações (F3).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Wiping Page</source>
        <translation>Apagamento</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Shows the Wipe page (F2).</source>
        <translation>Mostra a página de apagamento (F2).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Minimizes the program (F6).</source>
        <translation>Minimiza o programa (F6).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Opens the help topics (F1).</source>
        <translation>Abre os tópicos de ajuda (F1).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui, ui/win32/Form1.cpp</extracomment>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form1.ui</extracomment>
        <source>Closes the program (F10).</source>
        <translation>Fecha o programa (F10).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Wiping...</source>
        <translation>Apagando...</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Stops the run (Escape).</source>
        <translation>Interrompe a execução (Escape).</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>Wiping</source>
        <translation>Apagando</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>File Progress</source>
        <translation>Progresso do arquivo</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How much of the file in progress is done.</source>
        <translation>Quanto do arquivo em andamento já foi concluído.</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui, ui/win32/Form2.cpp</extracomment>
        <source>Total Progress</source>
        <translation>Progresso total</translation>
    </message>
    <message>
        <extracomment>ui/qt/Form2.ui</extracomment>
        <source>How many of the run's files are done.</source>
        <translation>Quantos arquivos da execução já foram concluídos.</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Type the first letters of a word</source>
        <translation>Digite as primeiras letras de uma palavra</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>&lt; Back</source>
        <translation>&lt; Voltar</translation>
    </message>
    <message>
        <extracomment>ui/qt/HelpWindow.cpp</extracomment>
        <source>Forward &gt;</source>
        <translation>Avançar &gt;</translation>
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
        <translation>Uso: korvandel [--] [ARQUIVO|PASTA]...
       korvandel --wipe-trash
Abre a janela do Korvandel com os arquivos e pastas na lista, como se
tivessem sido soltos nela: uma pasta adiciona todos os arquivos abaixo dela.
Se o Korvandel já estiver em execução para este usuário, vão para a lista dele.
Nada é apagado até que se pressione Apagar.

  --wipe-trash  perguntar na janela se tudo na Lixeira deve ser apagado,
                como faz "Apagar a Lixeira..." no menu do ícone do programa
  --help        mostrar este texto
  --version     mostrar a versão
  --            fim das opções: cada argumento seguinte é um arquivo ou pasta
</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>unknown option '%1'</source>
        <translation>opção desconhecida '%1'</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp, ui/win32/Program.cpp</extracomment>
        <source>: no such file or folder</source>
        <translation>: arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>the running Korvandel did not answer; try again when it is free</source>
        <translation>o Korvandel em execução não respondeu; tente novamente quando ele estiver livre</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp; Keep every %1..%9: each is replaced by a name or a number</extracomment>
        <source>cannot open %1; items given to a later korvandel open a window of their own</source>
        <translation>não é possível abrir %1; itens passados a um korvandel iniciado depois abrem uma janela própria</translation>
    </message>
    <message>
        <extracomment>ui/qt/Program.cpp</extracomment>
        <source>no display found (DISPLAY is not set); start it in a desktop session or under xvfb-run</source>
        <translation>nenhum display encontrado (DISPLAY não está definido); inicie-o em uma sessão gráfica ou com o xvfb-run</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp; '&amp;' marks the shortcut letter: keep one '&amp;' before a letter</extracomment>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <extracomment>ui/qt/Translator.cpp</extracomment>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <extracomment>ui/win32/Form1.cpp</extracomment>
        <source>Korvandel is finishing the file it is wiping.</source>
        <translation>O Korvandel está terminando de apagar o arquivo atual.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep each run of blanks: another label stands in it</extracomment>
        <source>Usage: korvandel [--] [FILE|FOLDER]...
       korvandel --wipe-trash

Opens the Korvandel window with the files and folders in its list, as if they had been dropped on it: a folder adds every file below it. When Korvandel already runs, they are added to its list instead. Nothing is wiped until Start Wiping is pressed.

--wipe-trash asks in the window whether to wipe everything in the Recycle Bin, as "Wipe Trash..." in the menu of the program picture does.</source>
        <translation>Uso: korvandel [--] [ARQUIVO|PASTA]...
       korvandel --wipe-trash

Abre a janela do Korvandel com os arquivos e pastas na lista, como se tivessem sido soltos nela: uma pasta adiciona todos os arquivos abaixo dela. Se o Korvandel já estiver em execução, eles são adicionados à lista dele. Nada é apagado até que se pressione Apagar.

--wipe-trash pergunta na janela se tudo na Lixeira deve ser apagado, como faz "Apagar a Lixeira..." no menu do ícone do programa.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>a program</source>
        <translation>um programa</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep every %1..%9: each is replaced by a name or a number; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source> (process %1)</source>
        <translation> (processo %1)</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs as another user.</source>
        <translation>ele é executado por outro usuário.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it is not Korvandel.</source>
        <translation>ele não é o Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it runs at a lower integrity level than this Korvandel, as a sandboxed program does.</source>
        <translation>ele é executado com um nível de integridade inferior ao deste Korvandel, como ocorre com programas em área restrita.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>it could not be checked to be Korvandel.</source>
        <translation>não foi possível verificar se ele é o Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>Korvandel seems to run already, but the files and folders were not handed to it: the program that answered, </source>
        <translation>O Korvandel parece já estar em execução, mas os arquivos e pastas não foram passados a ele: o programa que respondeu, </translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>, was refused because </source>
        <translation>, foi recusado porque </translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp; Keep the blanks at the start or end: the text is joined to others</extracomment>
        <source>

They are in this window instead. This window does not take files from other Korvandel windows.</source>
        <translation>

Em vez disso, eles estão nesta janela. Esta janela não recebe arquivos de outras janelas do Korvandel.</translation>
    </message>
    <message>
        <extracomment>ui/win32/Program.cpp</extracomment>
        <source>The running Korvandel did not answer; try again when it is free.</source>
        <translation>O Korvandel em execução não respondeu; tente novamente quando ele estiver livre.</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>reached through a symbolic link</source>
        <translation>acessado por meio de um link simbólico</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a device; this program wipes files</source>
        <translation>é um dispositivo; este programa apaga arquivos</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>it is a kernel pseudo file, not data on a disk</source>
        <translation>é um pseudoarquivo do kernel, não dados em um disco</translation>
    </message>
    <message>
        <extracomment>engine/file_list.h</extracomment>
        <source>partly overwritten by a stopped run</source>
        <translation>sobrescrito em parte por uma execução interrompida</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in NTFS's $LogFile and USN journal</source>
        <translation>nomes no $LogFile e no diário USN do NTFS</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>names in the MFT records of deleted files</source>
        <translation>nomes nos registros MFT de arquivos excluídos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks only root's cleaning reaches</source>
        <translation>dados e nomes excluídos em blocos que só a limpeza como root alcança</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in blocks XFS keeps for itself</source>
        <translation>dados e nomes excluídos em blocos que o XFS reserva para si</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies in cells the flash drive hides</source>
        <translation>cópias antigas em células que a unidade flash oculta</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>old copies that copy-on-write and snapshots keep</source>
        <translation>cópias antigas mantidas por copy-on-write e snapshots</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>copies on the server, which only it can clean</source>
        <translation>cópias no servidor, que só ele pode limpar</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>deleted data and names in free space, which is not cleaned here</source>
        <translation>dados e nomes excluídos no espaço livre, que não é limpo aqui</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the XFS log</source>
        <translation>o log do XFS</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the file system's journal</source>
        <translation>o diário do sistema de arquivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the run was stopped before it had gone round</source>
        <translation>a execução foi interrompida antes de percorrer tudo</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>the system does not tell enough of it to go round it</source>
        <translation>o sistema não informa o suficiente sobre ele para percorrê-lo todo</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>fill with zeros</source>
        <translation>preencher com zeros</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discard (FITRIM)</source>
        <translation>descartar (FITRIM)</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reaching the folder</source>
        <translation>acessando a pasta</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>inspecting the file system</source>
        <translation>inspecionando o sistema de arquivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>creating a fill file</source>
        <translation>criando um arquivo de preenchimento</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>filling</source>
        <translation>preenchendo</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>flushing</source>
        <translation>descarregando buffers</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>discarding</source>
        <translation>descartando</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>syncing the file system</source>
        <translation>sincronizando o sistema de arquivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>lowering the file system's own reserve</source>
        <translation>reduzindo a reserva própria do sistema de arquivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>putting back the file system's own reserve</source>
        <translation>restaurando a reserva própria do sistema de arquivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>clearing the journal</source>
        <translation>limpando o diário</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp, engine/shredder.cpp</extracomment>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>reserved for the administrator, and deleted data and names may sit there: run as root to reach it</source>
        <translation>reservado para o administrador, e dados e nomes excluídos podem estar ali: execute como root para alcançá-lo</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>beyond this user's disk quota</source>
        <translation>além da cota de disco deste usuário</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept by the file system for its own structures: no file can take it, so old data there stays until the file system uses it</source>
        <translation>mantido pelo sistema de arquivos para as próprias estruturas: nenhum arquivo pode ocupá-lo, então os dados antigos ali permanecem até que o sistema de arquivos o use</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>kept back by the file system for its own use, and deleted data and names may sit there: a run as root lowers this reserve for the fill</source>
        <translation>reservado pelo sistema de arquivos para uso próprio, e dados e nomes excluídos podem estar ali: uma execução como root reduz essa reserva para o preenchimento</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>taken during the run, but not known to hold zeros: the fill files' own block lists, writes the file system could not place, or other programs' files</source>
        <translation>ocupado durante a execução, mas sem garantia de conter zeros: as listas de blocos dos próprios arquivos de preenchimento, gravações que o sistema de arquivos não conseguiu alocar ou arquivos de outros programas</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>still free at the end: freed by other programs after the fill ended, or held back by the file system</source>
        <translation>ainda livre no final: liberado por outros programas depois que o preenchimento terminou, ou retido pelo sistema de arquivos</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the run was stopped</source>
        <translation>não alcançado: a execução foi interrompida</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached: the fill ended early</source>
        <translation>não alcançado: o preenchimento terminou antes</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>not reached</source>
        <translation>não alcançado</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>A discard drops the drive's mapping of the freed blocks: reading them back gives zeros or nothing. It is no sanitize: the drive may keep the old content in cells it hides until it reuses them.</source>
        <translation>Um descarte remove o mapeamento dos blocos liberados na unidade: lê-los de volta retorna zeros ou nada. Não é uma sanitização: a unidade pode manter o conteúdo antigo em células ocultas até reutilizá-las.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>The loop device gave the freed blocks back to the file system that holds its backing file; their old content now lies in that file system's free space, which this run did not clean.</source>
        <translation>O dispositivo loop devolveu os blocos liberados ao sistema de arquivos que contém o arquivo de apoio dele; o conteúdo antigo desses blocos agora está no espaço livre desse sistema de arquivos, que esta execução não limpou.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>File systems count discards differently: ext4 counts the free blocks it discarded and skips what it has discarded since it was mounted, so a second run may count little; XFS counts the whole range it went through.</source>
        <translation>Os sistemas de arquivos contam descartes de formas diferentes: o ext4 conta os blocos livres que descartou e ignora o que já descartou desde que foi montado, então uma segunda execução pode contar pouco; o XFS conta todo o intervalo que percorreu.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>On flash, the zeros go to cells the drive chooses: old copies may stay in cells it hides.</source>
        <translation>Em flash, os zeros vão para células que a unidade escolhe: cópias antigas podem ficar em células que ela oculta.</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with zero-out)</source>
        <translation>limpo (checkpoint com zeragem)</translation>
    </message>
    <message>
        <extracomment>engine/free_space_text.cpp</extracomment>
        <source>cleared (checkpoint with discard)</source>
        <translation>limpo (checkpoint com descarte)</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>it could not be renamed first</source>
        <translation>não foi possível renomeá-lo antes</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the free entries of its folder could not all be overwritten</source>
        <translation>não foi possível sobrescrever todas as entradas livres da pasta dele</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>the file system keeps names in its file records, folder index and journal</source>
        <translation>o sistema de arquivos mantém nomes nos registros de arquivos, no índice de pastas e no diário</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.cpp</extracomment>
        <source>its file system keeps the names of deleted files in its file records, folder index and journal: old names may remain on the disk</source>
        <translation>o sistema de arquivos dele mantém os nomes de arquivos excluídos nos registros de arquivos, no índice de pastas e no diário: nomes antigos podem permanecer no disco</translation>
    </message>
    <message>
        <extracomment>engine/name_hiding.h</extracomment>
        <source>its old name may remain on the disk</source>
        <translation>seu nome antigo pode permanecer no disco</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>copy-on-write file system</source>
        <translation>sistema de arquivos copy-on-write</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>network file system</source>
        <translation>sistema de arquivos de rede</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>inline data</source>
        <translation>dados inline</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>shared blocks</source>
        <translation>blocos compartilhados</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>the journal may keep copies of its blocks</source>
        <translation>o diário pode manter cópias dos blocos dele</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>on flash storage: old copies may stay in cells the drive hides</source>
        <translation>em armazenamento flash: cópias antigas podem ficar em células que a unidade oculta</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>FUSE file system: where the data goes is up to the program behind it</source>
        <translation>sistema de arquivos FUSE: para onde os dados vão depende do programa por trás dele</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a symbolic link: only the link itself is removed</source>
        <translation>é um link simbólico: só o próprio link é removido</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is a reparse point: a link, or data that a file-system filter keeps its own way</source>
        <translation>é um ponto de nova análise: um link, ou dados que um filtro do sistema de arquivos mantém a seu modo</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it is one of this program's own files</source>
        <translation>é um dos arquivos deste programa</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in this program's own folder</source>
        <translation>está na pasta deste programa</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>it lies in the system's own folders</source>
        <translation>está nas pastas do sistema</translation>
    </message>
    <message>
        <extracomment>engine/risk_reasons.h</extracomment>
        <source>its file system could not be asked</source>
        <translation>não foi possível consultar o sistema de arquivos dele</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot reach its folder</source>
        <translation>não é possível acessar a pasta dele</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot wipe it</source>
        <translation>não é possível apagá-lo</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>left alone</source>
        <translation>deixado como está</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot make it writable</source>
        <translation>não é possível torná-lo gravável</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot open it</source>
        <translation>não é possível abri-lo</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>overwrite failed</source>
        <translation>falha ao sobrescrever</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot cut it to zero length</source>
        <translation>não é possível truncá-lo para tamanho zero</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>cannot delete it</source>
        <translation>não é possível excluí-lo</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not reach its folder</source>
        <translation>não foi possível acessar a pasta dele</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not wipe it</source>
        <translation>não foi possível apagá-lo</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not make it writable</source>
        <translation>não foi possível torná-lo gravável</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not open it</source>
        <translation>não foi possível abri-lo</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not overwrite it</source>
        <translation>não foi possível sobrescrevê-lo</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not cut it to zero length</source>
        <translation>não foi possível truncá-lo para tamanho zero</translation>
    </message>
    <message>
        <extracomment>engine/shredder.cpp</extracomment>
        <source>could not delete it</source>
        <translation>não foi possível excluí-lo</translation>
    </message>
    <message>
        <extracomment>platform/translation.cpp; Translate only what follows '}': the thousands separator of the language (',' '.' ' ' or a no-break space)</extracomment>
        <source>{thousands separator},</source>
        <translation>{thousands separator}.</translation>
    </message>
</context>
</TS>