<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CDlg_Opties</name>
    <message>
        <source>&amp;Apply</source>
        <translation>T&amp;oepassen</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Achtergrond</translation>
    </message>
    <message>
        <source>&amp;Double click</source>
        <translation>&amp;Dubbelklik</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>Lettert&amp;ype</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Margin</source>
        <translation>Mar&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Presentation date</source>
        <translation>&amp;Presentatiedatum</translation>
    </message>
    <message>
        <source>&amp;Single click</source>
        <translation>&amp;Enkele muisklik</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>Teks&amp;t</translation>
    </message>
    <message>
        <source>Acce&amp;nt</source>
        <translation>Acce&amp;nt</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Al&amp;ignment</source>
        <translation>U&amp;itlijning</translation>
    </message>
    <message>
        <source>Ali&amp;gnment</source>
        <translation>&amp;Uitlijning</translation>
    </message>
    <message>
        <source>Apply changes in the options at once</source>
        <translation>Wijzigingen in opties direct toepassen</translation>
    </message>
    <message>
        <source>Audio (wav, mp3, flac)</source>
        <translation>Audio (wav, mp3, flac)</translation>
    </message>
    <message>
        <source>Automatic next</source>
        <translation>Automatisch volgende</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>A&amp;chtergrond</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centeren</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Cover background</source>
        <translation>Achtergrond bedekken</translation>
    </message>
    <message>
        <source>Defa&amp;ult</source>
        <translation>&amp;Standaard</translation>
    </message>
    <message>
        <source>Default volume</source>
        <translation>Standaardvolume</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>File names editable, allow entering extra options</source>
        <translation>Bestandsnamen muteerbaar, invoeren van extra opties toestaan</translation>
    </message>
    <message>
        <source>Fill background</source>
        <translation>Achtergrond vullen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Hid&amp;e</source>
        <translation>&amp;Verbergen</translation>
    </message>
    <message>
        <source>Hide the presentation screen while a presentation runs</source>
        <translation>Presentatiescherm verbergen tijdens uitvoeren presentatie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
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
        <translation>Eén afbeelding, na </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Pictures (jpg, bmp)</source>
        <translation>Afbeeldingen (jpg, bmp)</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Voer een geheel getal in tussen %1 en %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Voer een geheel getal in.</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Process internally</source>
        <translation>Intern verwerken</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Schermopname</translation>
    </message>
    <message>
        <source>Several pictures (after 1, 2, 4, 8, 16, ... seconds)</source>
        <translation>Meerdere afbeeldingen (na 1, 2, 4, 8, 16, ... seconden)</translation>
    </message>
    <message>
        <source>Show click areas</source>
        <translation>Klikgebieden tonen</translation>
    </message>
    <message>
        <source>Start of a series</source>
        <translation>Startwijze series</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Vormgeving</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;kst</translation>
    </message>
    <message>
        <source>Text &amp;centre</source>
        <translation>Tekst &amp;midden</translation>
    </message>
    <message>
        <source>Text &amp;left</source>
        <translation>Tekst &amp;links</translation>
    </message>
    <message>
        <source>Text &amp;right</source>
        <translation>Tekst &amp;rechts</translation>
    </message>
    <message>
        <source>Then stop the show</source>
        <translation>Daarna weergave afbreken</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Titelbalk</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderlijnen</translation>
    </message>
    <message>
        <source>Volume adjustment with vorlent-volume</source>
        <translation>Volume-aanpassing met vorlent-volume</translation>
    </message>
    <message>
        <source>Vorlent files (vrl)</source>
        <translation>Vorlent-bestanden (vrl)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Show outside programs full screen on the presentation monitor</source>
        <translation>Programma&apos;s van buiten schermvullend op het presentatiescherm tonen</translation>
    </message>
</context>
</TS>
