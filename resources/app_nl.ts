<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) 2026-2027 Tolvane
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026-2027 Tolvane
Licentie GPLv3+: GNU GPL versie 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrije software: u mag haar veranderen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.
</translation>
    </message>
    <message>
        <source>--render-png needs an output file and a project file.</source>
        <translation>--render-png heeft een uitvoerbestand en een projectbestand nodig.</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, for example 1920x1080.</source>
        <translation>--size heeft BREEDTExHOOGTE nodig, bijvoorbeeld 1920x1080.</translation>
    </message>
    <message>
        <source>--render-png needs a project file.</source>
        <translation>--render-png heeft een projectbestand nodig.</translation>
    </message>
    <message>
        <source>--check needs a project file.</source>
        <translation>--check heeft een projectbestand nodig.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Onbekende optie: %1</translation>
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
        <translation>Gebruik:
  %1 [PROJECT.vrl]
      het project presenteren (zonder project: de editor)
  %1 -e PROJECT.vrl
      het project in de editor openen
  %1 -x [PROJECT.vrl]
      de editor openen en meteen de presentatie tonen
  %1 --check PROJECT.vrl
      alles controleren wat de avond opent: de bestanden van elke serie en
      elk genest project, de achtergrondafbeelding, de eigen gong en de
      programma's die ze openen
  %1 --pack [--force] [--yes] MAP PROJECT.vrl
      de avond met elk bestand dat hij gebruikt naar MAP kopiëren en de kopie
      controleren (--force vervangt daar bestanden, nooit een link); bestanden
      van buiten de map van de avond worden genoemd en eerst gevraagd (--yes:
      zonder vragen gekopieerd)
  %1 --render-png OUT.png [--size WIDTHxHEIGHT] PROJECT.vrl
      het presentatiescherm als afbeelding opslaan
  %1 --report [--all] [--csv] PROJECT.vrl
      het draaiboek van de laatste avond, gepland en werkelijk, met elke
      herstart van de presentatie die dag; --all: elke bewaarde avond, de
      laatste onderaan; --csv: voor een rekenblad
  %1 -- PROJECT.vrl
      een project presenteren waarvan de naam met een streepje begint
  %1 -h | --help
  %1 -V | --version
Afsluitstatus van --check en --pack: 0 de avond is compleet, 1 er zou iets
mislukken of er is iets niet gekopieerd, 2 het project kan niet gelezen worden.
</translation>
    </message>
    <message>
        <source>Manual: %1
</source>
        <translation>Handleiding: %1
</translation>
    </message>
    <message>
        <source>No manual was found in %1.
</source>
        <translation>Geen handleiding gevonden in %1.
</translation>
    </message>
    <message>
        <source>--pack needs a folder and a project file.</source>
        <translation>--pack heeft een map en een projectbestand nodig.</translation>
    </message>
    <message>
        <source>--pack needs a project file.</source>
        <translation>--pack heeft een projectbestand nodig.</translation>
    </message>
    <message>
        <source>--report needs a project file.</source>
        <translation>Bij --report hoort een projectbestand.</translation>
    </message>
</context>
<context>
    <name>CQuorvelApp</name>
    <message>
        <source>Qt's Wayland plug-in is not installed (package qt6-wayland): Vorlent runs through Xwayland, where the presentation may not reach the projector.</source>
        <translation>De Wayland-plug-in van Qt is niet geïnstalleerd (pakket qt6-wayland): Vorlent draait via Xwayland, waar de presentatie de projector misschien niet bereikt.</translation>
    </message>
    <message>
        <source>vorlent: the project %1 cannot be read.</source>
        <translation>vorlent: het project %1 kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>The evening is packed in %1. The copy checked:</source>
        <translation>De avond is meegenomen naar %1. De kopie gecontroleerd:</translation>
    </message>
    <message>
        <source>These files lie outside the evening's folder and are copied too:</source>
        <translation>Deze bestanden liggen buiten de map van de avond en worden ook gekopieerd:</translation>
    </message>
    <message>
        <source>vorlent: add --yes to copy them without being asked.</source>
        <translation>vorlent: voeg --yes toe om ze zonder vragen te kopiëren.</translation>
    </message>
    <message>
        <source>Copy them? [y/N] </source>
        <translation>Kopiëren? [j/N] </translation>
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
        <translation>Kopiëren: %1% (%2 van %3)</translation>
    </message>
</context>
<context>
    <name>RunningOrderReport</name>
    <message>
        <source>by itself</source>
        <translation>vanzelf</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>next row</source>
        <translation>volgende rij</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>gesloten</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 afbeeldingen</translation>
    </message>
    <message>
        <source>not timed</source>
        <translation>zonder tijd</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Werkelijk</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>not ended</source>
        <translation>niet beëindigd</translation>
    </message>
    <message>
        <source>— restarted at %1 —</source>
        <translation>— opnieuw gestart om %1 —</translation>
    </message>
    <message>
        <source>Running order of %1, %2</source>
        <translation>Draaiboek van %1, %2</translation>
    </message>
    <message>
        <source>vorlent: no running order of %1 has been kept yet; it is kept while the project is presented.</source>
        <translation>vorlent: van %1 is nog geen draaiboek bijgehouden; dat gebeurt tijdens het presenteren.</translation>
    </message>
</context>
</TS>
