#!/usr/bin/env python3
"""korvandel-thunar-actions against a made-up config folder: both entries
added once, the user's own actions kept, a file that is not Thunar's left
alone."""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SCRIPT = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def run(config):
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    return subprocess.run([sys.executable, SCRIPT], env=env, capture_output=True, text=True)


def commands(path):
    return [a.findtext("command") for a in ET.parse(path).getroot().findall("action")]


with tempfile.TemporaryDirectory() as config:
    uca = os.path.join(config, "Thunar", "uca.xml")
    # None yet: both entries, each for its kinds of item.
    first = run(config)
    check(first.returncode == 0, "first run succeeds: " + first.stderr)
    check(commands(uca) == ["korvandel -- %F", "korvandel --wipe-trash"], str(commands(uca)))
    wipe = ET.parse(uca).getroot().find("action")
    check(wipe.findtext("name") == "Wipe with Korvandel", "the entry's name")
    check(wipe.find("directories") is not None and wipe.find("other-files") is not None,
          "shown for folders and files")
    before = open(uca, "rb").read()
    again = run(config)
    check(again.returncode == 0 and open(uca, "rb").read() == before,
          "a second run changes nothing")

with tempfile.TemporaryDirectory() as config:
    uca = os.path.join(config, "Thunar", "uca.xml")
    os.makedirs(os.path.dirname(uca))
    with open(uca, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<actions><action><name>Mine</name>'
                '<command>mine %f</command><unique-id>1</unique-id></action></actions>\n')
    check(run(config).returncode == 0, "runs on a file with the user's own action")
    check(commands(uca) == ["mine %f", "korvandel -- %F", "korvandel --wipe-trash"],
          "the user's action stays first: %s" % commands(uca))
    check(ET.parse(uca).getroot().find("action").findtext("unique-id") == "1", "kept as it was")

for text, what in (("<settings/>", "another program's file"), ("<actions><action>", "a broken file")):
    with tempfile.TemporaryDirectory() as config:
        uca = os.path.join(config, "Thunar", "uca.xml")
        os.makedirs(os.path.dirname(uca))
        with open(uca, "w") as f:
            f.write(text)
        result = run(config)
        check(result.returncode == 1 and result.stderr.startswith("korvandel-thunar-actions: "),
              what + " fails with its reason: %d %s" % (result.returncode, result.stderr))
        check(open(uca).read() == text, what + " is left as it was")
        check(os.listdir(os.path.dirname(uca)) == ["uca.xml"], what + ": no temporary left")

sys.exit(1 if failures else 0)
