<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ShowCover</name>
    <message>
        <source>Vorlent – cover</source>
        <translation>Vorlent – afdekking</translation>
    </message>
</context>
<context>
    <name>BlackScreen</name>
    <message>
        <source>Vorlent – black screen</source>
        <translation>Vorlent – zwart scherm</translation>
    </message>
</context>
<context>
    <name>KeyboardHint</name>
    <message>
        <source>Vorlent – keyboard</source>
        <translation>Vorlent – toetsenbord</translation>
    </message>
    <message>
        <source>click on the presentation screen</source>
        <translation>klik op het presentatiescherm</translation>
    </message>
</context>
</TS>
