#!/usr/bin/env python3
"""Writes the HTML Help project of the Windows help file (kvhelp.chm) from
the Qt Help project kvhelp.qhp, so that both help files have the same pages,
contents, index and topic identifiers.

  make_chm_project.py kvhelp.qhp OUT_FOLDER

writes OUT_FOLDER/kvhelp.hhp (the project: pages, the window, and the map of
the numeric topic identifiers that the program asks for), kvhelp.hhc (the
contents) and kvhelp.hhk (the index). The pages themselves are copied beside
them by the build.
"""

import html
import os
import sys
import xml.etree.ElementTree as ET

TITLE = "Korvandel Help"


def sitemap_object(name, ref):
    return ('<LI> <OBJECT type="text/sitemap">\n'
            '<param name="Name" value="%s">\n'
            '<param name="Local" value="%s">\n'
            '</OBJECT>\n' % (html.escape(name, quote=True), html.escape(ref, quote=True)))


def contents(section, out):
    out.append(sitemap_object(section.get("title"), section.get("ref")))
    children = section.findall("section")
    if children:
        out.append("<UL>\n")
        for child in children:
            contents(child, out)
        out.append("</UL>\n")


def sitemap(body):
    return ('<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">\n<HTML>\n<HEAD>\n'
            '<meta name="GENERATOR" content="Korvandel build">\n</HEAD>\n<BODY>\n'
            '<OBJECT type="text/site properties">\n'
            '<param name="Window Styles" value="0x800025">\n</OBJECT>\n'
            '<UL>\n%s</UL>\n</BODY>\n</HTML>\n' % body)


def main(args):
    if len(args) != 2:
        sys.stderr.write(__doc__)
        return 2
    project, folder = args
    root = ET.parse(project).getroot()
    section = root.find("filterSection")
    toc = []
    for top in section.find("toc").findall("section"):
        contents(top, toc)
    keywords = section.find("keywords").findall("keyword")
    # The index lists each name once, sorted as the viewer shows it.
    index = {}
    topics = []
    for keyword in keywords:
        index.setdefault(keyword.get("name"), keyword.get("ref"))
        if keyword.get("id"):
            topics.append((int(keyword.get("id")), keyword.get("ref")))
    files = [f.text for f in section.find("files").findall("file")]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kvhelp.hhc"), "w", encoding="ascii",
              errors="xmlcharrefreplace", newline="\r\n") as out:
        out.write(sitemap("".join(toc)))
    with open(os.path.join(folder, "kvhelp.hhk"), "w", encoding="ascii",
              errors="xmlcharrefreplace", newline="\r\n") as out:
        out.write(sitemap("".join(sitemap_object(name, index[name])
                                  for name in sorted(index, key=str.lower))))
    lines = [
        "[OPTIONS]",
        "Compatibility=1.1 or later",
        "Compiled file=kvhelp.chm",
        "Contents file=kvhelp.hhc",
        "Index file=kvhelp.hhk",
        "Default topic=index.html",
        "Default Window=main",
        "Display compile progress=No",
        "Full-text search=Yes",
        "Language=0x409 English (United States)",
        "Title=" + TITLE,
        "",
        "[WINDOWS]",
        # Contents, index and search tabs, the toolbar's back, forward and
        # home buttons, and the window remembers its place.
        'main="%s","kvhelp.hhc","kvhelp.hhk","index.html","index.html",,,,,0x63520,,0x387e,,,,,,,,0'
        % TITLE,
        "",
        "[FILES]",
        *files,
        "",
        "[MAP]",
        *("#define IDH_TOPIC_%d %d" % (number, number) for number, _ in topics),
        "",
        "[ALIAS]",
        *("IDH_TOPIC_%d=%s" % (number, ref) for number, ref in topics),
        "",
    ]
    with open(os.path.join(folder, "kvhelp.hhp"), "w", encoding="ascii", newline="\r\n") as out:
        out.write("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
