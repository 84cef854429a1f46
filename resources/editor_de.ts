<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Show &amp;path names</source>
        <translation>&amp;Pfadnamen zeigen</translation>
    </message>
    <message>
        <source>&amp;List view</source>
        <translation>&amp;Listenansicht</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Title or description</source>
        <translation>Titel oder Beschreibung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show &amp;%1</source>
        <translation>Schau &amp;%1</translation>
    </message>
    <message>
        <source>Show 1&amp;0</source>
        <translation>Schau 1&amp;0</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>* = last showing finished or stopped after this time</source>
        <translation>* = letzte Wiedergabe beendet oder abgebrochen nach dieser Zeit</translation>
    </message>
    <message>
        <source>Portable</source>
        <translation>Portabel</translation>
    </message>
    <message>
        <source>Ignore drive letters in file names (everything is on this drive)</source>
        <translation>Laufwerksbuchstaben in Dateinamen ignorieren (alles liegt auf diesem Laufwerk)</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Note: this project holds more shows/rows than are shown now!</source>
        <translation>Achtung: dieses Projekt enthält mehr Schauen/Zeilen als jetzt gezeigt werden!</translation>
    </message>
    <message>
        <source>&amp;Gong</source>
        <translation>&amp;Gong</translation>
    </message>
    <message>
        <source>Pre&amp;view of the presentation
screen</source>
        <translation>&amp;Vorschau des
Präsentationsfensters</translation>
    </message>
    <message>
        <source>&amp;Hide presentation screen</source>
        <translation>Präsentationsfenster ver&amp;bergen</translation>
    </message>
    <message>
        <source>&amp;Show presentation screen</source>
        <translation>Präsentationsfenster &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Erase all</source>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>&amp;Close
(with saving)</source>
        <translation>&amp;Schließen
(mit Speichern)</translation>
    </message>
    <message>
        <source>Close
(&amp;without saving)</source>
        <translation>Schließen
(o&amp;hne Speichern)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new, empty project; asks first about unsaved changes</source>
        <translation>Ein neues, leeres Projekt beginnen; fragt zuerst nach ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the project under another name or in another folder</source>
        <translation>Das Projekt unter einem anderen Namen oder in einem anderen Ordner speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the file of show
&quot;%1&quot;?</source>
        <translation>Sind Sie sicher, dass Sie die Datei der Schau
&quot;%1&quot;
entfernen wollen?</translation>
    </message>
    <message>
        <source>Are you sure you want to erase the title and every show of this project?</source>
        <translation>Sind Sie sicher, dass Sie den Titel und alle Schauen dieses Projekts löschen wollen?</translation>
    </message>
    <message>
        <source>A &amp;file…</source>
        <translation>Eine &amp;Datei…</translation>
    </message>
    <message>
        <source>A folder of &amp;pictures…</source>
        <translation>Ein Ordner mit &amp;Bildern…</translation>
    </message>
    <message>
        <source>The &amp;gong</source>
        <translation>Der &amp;Gong</translation>
    </message>
    <message>
        <source>One level &amp;back</source>
        <translation>Eine Ebene &amp;zurück</translation>
    </message>
    <message>
        <source>&amp;End of the evening</source>
        <translation>&amp;Ende des Abends</translation>
    </message>
    <message>
        <source>&amp;Open a project…</source>
        <translation>Ein Projekt ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Ein Ordner mit Bildern</translation>
    </message>
    <message>
        <source>This folder holds no pictures.</source>
        <translation>Dieser Ordner enthält keine Bilder.</translation>
    </message>
    <message>
        <source>A show holds at most %1 files.</source>
        <translation>Eine Schau enthält höchstens %1 Dateien.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check everything the evening will open: files, nested projects, background, gong and the programs that open the shows</source>
        <translation>Alles prüfen, was der Abend öffnet: Dateien, verschachtelte Projekte, Hintergrund, Gong und die Programme, die die Shows öffnen</translation>
    </message>
    <message>
        <source>Take along to…</source>
        <translation>Mitnehmen nach…</translation>
    </message>
    <message>
        <source>Copy the saved evening with every file it uses into one folder, for a stick or another computer</source>
        <translation>Den gespeicherten Abend mit jeder Datei, die er nutzt, in einen Ordner kopieren, für einen Stick oder einen anderen Computer</translation>
    </message>
    <message>
        <source>Show %1 holds several pictures: pictures are now processed internally, so that all of them are shown (Options).</source>
        <translation>Schau %1 enthält mehrere Bilder: Bilder werden jetzt intern verarbeitet, damit alle gezeigt werden (Optionen).</translation>
    </message>
</context>
<context>
    <name>MonitorList</name>
    <message>
        <source>Monitor %1 (not connected)</source>
        <translation>Monitor %1 (nicht angeschlossen)</translation>
    </message>
</context>
<context>
    <name>EveningTools</name>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>The evening is taken along as it is saved. Save it now?</source>
        <translation>Der Abend wird so mitgenommen, wie er gespeichert ist. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Take along to…</source>
        <translation>Mitnehmen nach…</translation>
    </message>
    <message>
        <source>Copying the evening…</source>
        <translation>Der Abend wird kopiert…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace the files in the folder?</source>
        <translation>Die Dateien im Ordner ersetzen?</translation>
    </message>
    <message>
        <source>The evening is packed in %1. The copy checked:</source>
        <translation>Der Abend wurde nach %1 mitgenommen. Die Kopie geprüft:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>These files lie outside the evening's folder and are copied too:
%1
Copy them?</source>
        <translation>Diese Dateien liegen außerhalb des Ordners des Abends und werden mitkopiert:
%1
Kopieren?</translation>
    </message>
</context>
<context>
    <name>EveningTiming</name>
    <message>
        <source>Planned: reading the lengths of the films and sounds…</source>
        <translation>Geplant: die Längen der Filme und Klänge werden gelesen…</translation>
    </message>
    <message>
        <source>Planned: %1</source>
        <translation>Geplant: %1</translation>
    </message>
    <message>
        <source>Planned: %1 and %2 rows without a time</source>
        <translation>Geplant: %1 und %2 Zeilen ohne Zeit</translation>
    </message>
    <message>
        <source>; at this pace the evening ends at %1</source>
        <translation>; in diesem Tempo endet der Abend um %1</translation>
    </message>
</context>
</TS>
