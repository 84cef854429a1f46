<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PngExport</name>
    <message>
        <source>The size %1x%2 cannot be used: each side must lie between 1 and %3 pixels.</source>
        <translation>Die Größe %1x%2 ist nicht verwendbar: jede Seite muss zwischen 1 und %3 Pixeln liegen.</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1x%2 pixels.</source>
        <translation>Es ist nicht genug Speicher für ein Bild von %1x%2 Pixeln vorhanden.</translation>
    </message>
    <message>
        <source>The background picture %1 cannot be read as a picture; the frame has the background colour.</source>
        <translation>Das Hintergrundbild %1 lässt sich nicht als Bild lesen; das Bild zeigt stattdessen die Hintergrundfarbe.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
