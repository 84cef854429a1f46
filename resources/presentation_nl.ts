<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>PngExport</name>
    <message>
        <source>The size %1x%2 cannot be used: each side must lie between 1 and %3 pixels.</source>
        <translation>De grootte %1x%2 is niet bruikbaar: elke zijde moet tussen 1 en %3 pixels liggen.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1x%2 pixels.</source>
        <translation>Er is niet genoeg geheugen voor een afbeelding van %1x%2 pixels.</translation>
    </message>
    <message>
        <source>The background picture %1 cannot be read as a picture; the frame has the background colour.</source>
        <translation>De achtergrondafbeelding %1 is niet als afbeelding te lezen; het beeld krijgt de achtergrondkleur.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet geschreven worden: %2</translation>
    </message>
</context>
</TS>
