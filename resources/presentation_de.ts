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
<context>
    <name>ScreenCapture</name>
    <message>
        <source>No screen capture: the display gave no picture of itself.</source>
        <translation>Keine Bildschirmaufnahme: die Anzeige gab kein Bild von sich.</translation>
    </message>
    <message>
        <source>No screen capture: the display gave only a black picture, as a display does that keeps its picture from other programs.</source>
        <translation>Keine Bildschirmaufnahme: die Anzeige gab nur ein schwarzes Bild, wie eine Anzeige, die ihr Bild vor anderen Programmen verbirgt.</translation>
    </message>
    <message>
        <source>No screen capture: no desktop portal (xdg-desktop-portal) answers, and on Wayland only the portal takes pictures of the screen.</source>
        <translation>Keine Bildschirmaufnahme: kein Desktop-Portal (xdg-desktop-portal) antwortet, und unter Wayland nimmt nur das Portal Bilder des Bildschirms auf.</translation>
    </message>
    <message>
        <source>No screen capture: the desktop cancelled the screenshot.</source>
        <translation>Keine Bildschirmaufnahme: die Arbeitsumgebung hat das Bildschirmfoto abgebrochen.</translation>
    </message>
    <message>
        <source>No screen capture: the desktop portal refused the screenshot.</source>
        <translation>Keine Bildschirmaufnahme: das Desktop-Portal hat das Bildschirmfoto verweigert.</translation>
    </message>
    <message>
        <source>No screen capture: the desktop portal did not answer in time.</source>
        <translation>Keine Bildschirmaufnahme: das Desktop-Portal hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>No screen capture: the picture of the desktop portal could not be read.</source>
        <translation>Keine Bildschirmaufnahme: das Bild des Desktop-Portals konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No screen capture: the presentation monitor lies outside the desktop portal's picture of the desktop.</source>
        <translation>Keine Bildschirmaufnahme: der Präsentationsbildschirm liegt außerhalb des Bildes, das das Desktop-Portal von der Arbeitsfläche gab.</translation>
    </message>
    <message>
        <source>No screen capture: it could not be written into %1.</source>
        <translation>Keine Bildschirmaufnahme: sie konnte nicht in %1 geschrieben werden.</translation>
    </message>
</context>
</TS>
