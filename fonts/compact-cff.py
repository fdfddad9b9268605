#!/usr/bin/python3
"""Makes a subset CFF font smaller without changing a glyph:
    compact-cff.py INPUT OUTPUT

The CFF's own names and notices go (the engine reads none of them), and the
glyphs take the standard glyph names CFF knows by number ("A", "zero",
"exclam") instead of "uni0041" and the like, which the font would otherwise
carry as strings. Outlines, advances, the character map and the kerning stay
as they are.
"""
import io
import re
import sys

from fontTools.agl import UV2AGL
from fontTools.cffLib import cffStandardStrings
from fontTools.ttLib import TTFont

source, target = sys.argv[1:3]
font = TTFont(source)
top = font['CFF '].cff.topDictIndex[0]
for key in ('version', 'Notice', 'Copyright', 'FullName', 'FamilyName', 'Weight'):
    top.rawDict.pop(key, None)
    if hasattr(top, key):
        delattr(top, key)

standard = set(cffStandardStrings)
names = {}
for codePoint, glyph in font.getBestCmap().items():
    name = UV2AGL.get(codePoint)
    if name in standard and name not in names.values():
        names[glyph] = name

# Renamed everywhere at once through the font's XML form, where every
# table refers to glyphs by name in quotes.
xml = io.StringIO()
font.saveXML(xml)
renamed = re.sub(r'"([^"]+)"', lambda match: '"%s"' % names.get(match.group(1), match.group(1)), xml.getvalue())
compact = TTFont(recalcBBoxes=False, recalcTimestamp=False)
compact.importXML(io.StringIO(renamed))
compact.save(target)
