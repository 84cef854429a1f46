<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ShowCover</name>
    <message>
        <source>Vorlent – cover</source>
        <translation>Vorlent – Abdeckung</translation>
    </message>
</context>
<context>
    <name>BlackScreen</name>
    <message>
        <source>Vorlent – black screen</source>
        <translation>Vorlent – schwarzer Bildschirm</translation>
    </message>
</context>
<context>
    <name>KeyboardHint</name>
    <message>
        <source>Vorlent – keyboard</source>
        <translation>Vorlent – Tastatur</translation>
    </message>
    <message>
        <source>click on the presentation screen</source>
        <translation>klicken Sie auf den Präsentationsbildschirm</translation>
    </message>
</context>
</TS>
