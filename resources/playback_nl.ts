<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ExternalLauncher</name>
    <message>
        <source>The file &quot;%1&quot; cannot be found.</source>
        <translation>Het bestand &quot;%1&quot; is niet gevonden.</translation>
    </message>
    <message>
        <source>There is no program on this computer to open &quot;%1&quot;.
Choose a default application for this kind of file in the desktop's settings.</source>
        <translation>Er is op deze computer geen programma om &quot;%1&quot; te openen.
Kies in de instellingen van het bureaublad een standaardtoepassing voor dit soort bestanden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be started:
%2</source>
        <translation>&quot;%1&quot; kan niet gestart worden:
%2</translation>
    </message>
</context>
<context>
    <name>SoundNotices</name>
    <message>
        <source>No sound device: music plays through the desktop's player.</source>
        <translation>Geen geluidsapparaat: muziek speelt af via de speler van het bureaublad.</translation>
    </message>
    <message>
        <source>No sound device: the gong is silent.</source>
        <translation>Geen geluidsapparaat: de gong zwijgt.</translation>
    </message>
</context>
</TS>
