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
<context>
    <name>ScreenCapture</name>
    <message>
        <source>No screen capture: the display gave no picture of itself.</source>
        <translation>Geen schermopname: het beeldscherm gaf geen beeld van zichzelf.</translation>
    </message>
    <message>
        <source>No screen capture: the display gave only a black picture, as a display does that keeps its picture from other programs.</source>
        <translation>Geen schermopname: het beeldscherm gaf alleen een zwart beeld, zoals een beeldscherm doet dat zijn beeld voor andere programma's afschermt.</translation>
    </message>
    <message>
        <source>No screen capture: no desktop portal (xdg-desktop-portal) answers, and on Wayland only the portal takes pictures of the screen.</source>
        <translation>Geen schermopname: er antwoordt geen desktopportaal (xdg-desktop-portal), en onder Wayland maakt alleen het portaal beelden van het scherm.</translation>
    </message>
    <message>
        <source>No screen capture: the desktop cancelled the screenshot.</source>
        <translation>Geen schermopname: het bureaublad heeft de schermafdruk geannuleerd.</translation>
    </message>
    <message>
        <source>No screen capture: the desktop portal refused the screenshot.</source>
        <translation>Geen schermopname: het desktopportaal weigerde de schermafdruk.</translation>
    </message>
    <message>
        <source>No screen capture: the desktop portal did not answer in time.</source>
        <translation>Geen schermopname: het desktopportaal antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>No screen capture: the picture of the desktop portal could not be read.</source>
        <translation>Geen schermopname: het beeld van het desktopportaal kon niet gelezen worden.</translation>
    </message>
    <message>
        <source>No screen capture: the presentation monitor lies outside the desktop portal's picture of the desktop.</source>
        <translation>Geen schermopname: het presentatiescherm ligt buiten het beeld dat het desktopportaal van het bureaublad gaf.</translation>
    </message>
    <message>
        <source>No screen capture: it could not be written into %1.</source>
        <translation>Geen schermopname: die kon niet in %1 geschreven worden.</translation>
    </message>
</context>
</TS>
