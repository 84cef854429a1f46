<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>KeyCommand</name>
    <message>
        <source>Start show</source>
        <translation>Serie starten</translation>
    </message>
    <message>
        <source>Enter, F5, space bar</source>
        <translation>Enter, F5, spatiebalk</translation>
    </message>
    <message>
        <source>Select previous show</source>
        <translation>Vorige serie selecteren</translation>
    </message>
    <message>
        <source>P, up, left, backspace, PgUp</source>
        <translation>P, omhoog, links, backspace, PgUp</translation>
    </message>
    <message>
        <source>Select next show</source>
        <translation>Volgende serie selecteren</translation>
    </message>
    <message>
        <source>N, down, right, PgDn</source>
        <translation>N, omlaag, rechts, PgDn</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Zwart scherm</translation>
    </message>
    <message>
        <source>One level back</source>
        <translation>Een niveau terug</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Capture-modus</translation>
    </message>
    <message>
        <source>Row mode</source>
        <translation>Reeks-modus</translation>
    </message>
    <message>
        <source>Start show %1</source>
        <translation>Start serie %1</translation>
    </message>
</context>
</TS>
