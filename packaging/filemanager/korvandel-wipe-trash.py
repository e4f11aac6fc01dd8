# GNOME Files (Nautilus): "Wipe Trash" in the right-click menu of the Trash
# (trash:///), for its background and its items. nautilus-python (Debian's
# python3-nautilus) loads it for every user from
# /usr/share/nautilus-python/extensions/; GNOME Files has no other place for
# an entry that every user gets. The entry starts `korvandel --wipe-trash`,
# which asks in Korvandel's window, saying how many items the Trash holds,
# before anything is wiped.
import subprocess

from gi.repository import GObject, Nautilus


class KorvandelWipeTrash(GObject.GObject, Nautilus.MenuProvider):
    def _items(self, in_trash):
        if not in_trash:
            return []
        item = Nautilus.MenuItem(
            name="Korvandel::WipeTrash",
            label="Wipe Trash",
            tip="Overwrite and delete everything in the Trash with Korvandel",
        )
        item.connect("activate", self._activate)
        return [item]

    def _activate(self, *args):
        # Korvandel runs on its own: GNOME Files neither waits for it nor
        # ends it.
        subprocess.Popen(
            ["korvandel", "--wipe-trash"],
            stdin=subprocess.DEVNULL,
            start_new_session=True,
        )

    # Nautilus 43 and later pass only the folder or the files; earlier
    # versions pass the window first.
    def get_background_items(self, *args):
        return self._items(args[-1].get_uri_scheme() == "trash")

    def get_file_items(self, *args):
        files = args[-1]
        return self._items(bool(files) and all(f.get_uri_scheme() == "trash" for f in files))
