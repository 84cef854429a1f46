<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CDlg_Opties</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Double click</source>
        <translation>&amp;Doppelklick</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>&amp;Margin</source>
        <translation>&amp;Rand</translation>
    </message>
    <message>
        <source>&amp;Presentation date</source>
        <translation>&amp;Vorführdatum</translation>
    </message>
    <message>
        <source>&amp;Single click</source>
        <translation>&amp;Einfacher Mausklick</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Acce&amp;nt</source>
        <translation>A&amp;kzent</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Al&amp;ignment</source>
        <translation>Ausr&amp;ichtung</translation>
    </message>
    <message>
        <source>Ali&amp;gnment</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <source>Apply changes in the options at once</source>
        <translation>Änderungen der Optionen sofort übernehmen</translation>
    </message>
    <message>
        <source>Audio (wav, mp3, flac)</source>
        <translation>Audio (wav, mp3, flac)</translation>
    </message>
    <message>
        <source>Automatic next</source>
        <translation>Automatisch weiter</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Hinter&amp;grund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Cover background</source>
        <translation>Hintergrund überdecken</translation>
    </message>
    <message>
        <source>Defa&amp;ult</source>
        <translation>Sta&amp;ndard</translation>
    </message>
    <message>
        <source>Default volume</source>
        <translation>Standardlautstärke</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>File names editable, allow entering extra options</source>
        <translation>Dateinamen änderbar, Eingabe zusätzlicher Optionen erlauben</translation>
    </message>
    <message>
        <source>Fill background</source>
        <translation>Hintergrund füllen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Hid&amp;e</source>
        <translation>Ver&amp;bergen</translation>
    </message>
    <message>
        <source>Hide the presentation screen while a presentation runs</source>
        <translation>Präsentationsfenster während der Vorführung verbergen</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Maxxter / Action</source>
        <translation>Maxxter / Action</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>One picture, after </source>
        <translation>Ein Bild, nach </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Pictures (jpg, bmp)</source>
        <translation>Bilder (jpg, bmp)</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Process internally</source>
        <translation>Intern verarbeiten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Several pictures (after 1, 2, 4, 8, 16, ... seconds)</source>
        <translation>Mehrere Bilder (nach 1, 2, 4, 8, 16, ... Sekunden)</translation>
    </message>
    <message>
        <source>Show click areas</source>
        <translation>Klickbereiche zeigen</translation>
    </message>
    <message>
        <source>Start of a series</source>
        <translation>Start einer Schau</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Gestaltung</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>Text &amp;centre</source>
        <translation>Text &amp;mitte</translation>
    </message>
    <message>
        <source>Text &amp;left</source>
        <translation>Text &amp;links</translation>
    </message>
    <message>
        <source>Text &amp;right</source>
        <translation>Text re&amp;chts</translation>
    </message>
    <message>
        <source>Then stop the show</source>
        <translation>Danach Wiedergabe abbrechen</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Volume adjustment with vorlent-volume</source>
        <translation>Lautstärkeanpassung mit vorlent-volume</translation>
    </message>
    <message>
        <source>Vorlent files (vrl)</source>
        <translation>Vorlent-Dateien (vrl)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Show outside programs full screen on the presentation monitor</source>
        <translation>Externe Programme bildschirmfüllend auf dem Präsentationsbildschirm zeigen</translation>
    </message>
</context>
</TS>
