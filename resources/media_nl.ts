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
</TS>
