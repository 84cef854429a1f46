<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) 2026-2027 Tolvane
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026-2027 Tolvane
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>--render-png needs an output file and a project file.</source>
        <translation>--render-png braucht eine Ausgabedatei und eine Projektdatei.</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, for example 1920x1080.</source>
        <translation>--size braucht BREITExHÖHE, zum Beispiel 1920x1080.</translation>
    </message>
    <message>
        <source>--render-png needs a project file.</source>
        <translation>--render-png braucht eine Projektdatei.</translation>
    </message>
    <message>
        <source>--check needs a project file.</source>
        <translation>--check braucht eine Projektdatei.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
    <message>
        <source>Usage:
  %1 [PROJECT.vrl]
      present the project (without a project: the editor)
  %1 -e PROJECT.vrl
      open the project in the editor
  %1 -x [PROJECT.vrl]
      open the editor and show the presentation at once
  %1 --check PROJECT.vrl
      check everything the evening will open: the files of every series and
      nested project, the background picture, the own gong and the programs
      that open them
  %1 --pack [--force] [--yes] FOLDER PROJECT.vrl
      copy the evening with every file it uses into FOLDER, then check the
      copy (--force replaces files there, never a link); files from outside
      the evening's folder are listed and asked for (--yes: copied unasked)
  %1 --render-png OUT.png [--size WIDTHxHEIGHT] PROJECT.vrl
      save the presentation screen as a picture
  %1 --report [--all] [--csv] PROJECT.vrl
      the running order of the last evening, planned and real, each restart
      of the presentation that day included; --all: every evening kept, the
      last one at the bottom; --csv: for a spreadsheet
  %1 -- PROJECT.vrl
      present a project whose name begins with a dash
  %1 -h | --help
  %1 -V | --version
Exit status of --check and --pack: 0 the evening is complete, 1 something
would fail or was not copied, 2 the project cannot be read.
</source>
        <translation>Aufruf:
  %1 [PROJECT.vrl]
      das Projekt präsentieren (ohne Projekt: der Editor)
  %1 -e PROJECT.vrl
      das Projekt im Editor öffnen
  %1 -x [PROJECT.vrl]
      den Editor öffnen und sofort die Präsentation zeigen
  %1 --check PROJECT.vrl
      alles prüfen, was der Abend öffnet: die Dateien jeder Serie und jedes
      verschachtelten Projekts, das Hintergrundbild, den eigenen Gong und die
      Programme dazu
  %1 --pack [--force] [--yes] ORDNER PROJECT.vrl
      den Abend mit jeder Datei, die er nutzt, nach ORDNER kopieren und die
      Kopie prüfen (--force ersetzt dort Dateien, nie einen Link); Dateien von
      außerhalb des Ordners des Abends werden genannt und erst erfragt (--yes:
      ohne Frage kopiert)
  %1 --render-png OUT.png [--size WIDTHxHEIGHT] PROJECT.vrl
      den Präsentationsbildschirm als Bild speichern
  %1 --report [--all] [--csv] PROJECT.vrl
      der Ablauf des letzten Abends, geplant und tatsächlich, mit jedem
      Neustart der Präsentation an diesem Tag; --all: jeder gespeicherte
      Abend, der letzte unten; --csv: für eine Tabellenkalkulation
  %1 -- PROJECT.vrl
      ein Projekt präsentieren, dessen Name mit einem Bindestrich beginnt
  %1 -h | --help
  %1 -V | --version
Rückgabewert von --check und --pack: 0 der Abend ist vollständig, 1 etwas
würde scheitern oder wurde nicht kopiert, 2 das Projekt kann nicht gelesen
werden.
</translation>
    </message>
    <message>
        <source>Manual: %1
</source>
        <translation>Anleitung: %1
</translation>
    </message>
    <message>
        <source>No manual was found in %1.
</source>
        <translation>Keine Anleitung gefunden in %1.
</translation>
    </message>
    <message>
        <source>--pack needs a folder and a project file.</source>
        <translation>--pack braucht einen Ordner und eine Projektdatei.</translation>
    </message>
    <message>
        <source>--pack needs a project file.</source>
        <translation>--pack braucht eine Projektdatei.</translation>
    </message>
    <message>
        <source>--report needs a project file.</source>
        <translation>--report braucht eine Projektdatei.</translation>
    </message>
</context>
<context>
    <name>CQuorvelApp</name>
    <message>
        <source>Qt's Wayland plug-in is not installed (package qt6-wayland): Vorlent runs through Xwayland, where the presentation may not reach the projector.</source>
        <translation>Das Wayland-Plug-in von Qt ist nicht installiert (Paket qt6-wayland): Vorlent läuft über Xwayland, wo die Präsentation den Projektor vielleicht nicht erreicht.</translation>
    </message>
    <message>
        <source>vorlent: the project %1 cannot be read.</source>
        <translation>vorlent: das Projekt %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The evening is packed in %1. The copy checked:</source>
        <translation>Der Abend wurde nach %1 mitgenommen. Die Kopie geprüft:</translation>
    </message>
    <message>
        <source>These files lie outside the evening's folder and are copied too:</source>
        <translation>Diese Dateien liegen außerhalb des Ordners des Abends und werden mitkopiert:</translation>
    </message>
    <message>
        <source>vorlent: add --yes to copy them without being asked.</source>
        <translation>vorlent: mit --yes werden sie ohne Frage kopiert.</translation>
    </message>
    <message>
        <source>Copy them? [y/N] </source>
        <translation>Kopieren? [j/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
</context>
<context>
    <name>ConsoleProgress</name>
    <message>
        <source>Copying: %1% (%2 of %3)</source>
        <translation>Kopieren: %1% (%2 von %3)</translation>
    </message>
</context>
<context>
    <name>RunningOrderReport</name>
    <message>
        <source>by itself</source>
        <translation>von selbst</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>next row</source>
        <translation>nächste Zeile</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>not timed</source>
        <translation>ohne Zeit</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>not ended</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>— restarted at %1 —</source>
        <translation>— neu gestartet um %1 —</translation>
    </message>
    <message>
        <source>Running order of %1, %2</source>
        <translation>Ablauf von %1, %2</translation>
    </message>
    <message>
        <source>vorlent: no running order of %1 has been kept yet; it is kept while the project is presented.</source>
        <translation>vorlent: für %1 wurde noch kein Ablauf festgehalten; das geschieht während der Vorführung.</translation>
    </message>
</context>
</TS>
