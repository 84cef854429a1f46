<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExternalLauncher</name>
    <message>
        <source>The file &quot;%1&quot; cannot be found.</source>
        <translation>Die Datei &quot;%1&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is no program on this computer to open &quot;%1&quot;.
Choose a default application for this kind of file in the desktop's settings.</source>
        <translation>Auf diesem Computer gibt es kein Programm, um &quot;%1&quot; zu öffnen.
Wählen Sie in den Einstellungen der Arbeitsumgebung eine Standardanwendung für diese Art von Dateien.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be started:
%2</source>
        <translation>&quot;%1&quot; kann nicht gestartet werden:
%2</translation>
    </message>
</context>
<context>
    <name>SoundNotices</name>
    <message>
        <source>No sound device: music plays through the desktop's player.</source>
        <translation>Kein Audiogerät: Musik läuft über den Player der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>No sound device: the gong is silent.</source>
        <translation>Kein Audiogerät: Der Gong bleibt stumm.</translation>
    </message>
</context>
</TS>
