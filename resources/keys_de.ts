<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KeyCommand</name>
    <message>
        <source>Start show</source>
        <translation>Schau starten</translation>
    </message>
    <message>
        <source>Enter, F5, space bar</source>
        <translation>Enter, F5, Leertaste</translation>
    </message>
    <message>
        <source>Select previous show</source>
        <translation>Vorherige Schau auswählen</translation>
    </message>
    <message>
        <source>P, up, left, backspace, PgUp</source>
        <translation>P, hoch, links, Rücktaste, Bild hoch</translation>
    </message>
    <message>
        <source>Select next show</source>
        <translation>Nächste Schau auswählen</translation>
    </message>
    <message>
        <source>N, down, right, PgDn</source>
        <translation>N, runter, rechts, Bild runter</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Black screen</source>
        <translation>Schwarzer Bildschirm</translation>
    </message>
    <message>
        <source>One level back</source>
        <translation>Eine Ebene zurück</translation>
    </message>
    <message>
        <source>Gong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Capture-Modus</translation>
    </message>
    <message>
        <source>Row mode</source>
        <translation>Reihen-Modus</translation>
    </message>
    <message>
        <source>Start show %1</source>
        <translation>Schau %1 starten</translation>
    </message>
</context>
</TS>
