<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EveningCheck</name>
    <message>
        <source>no file</source>
        <translation>geen bestand</translation>
    </message>
    <message>
        <source>command</source>
        <translation>opdracht</translation>
    </message>
    <message>
        <source>project</source>
        <translation>project</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>afbeeldingen</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>external program</source>
        <translation>extern programma</translation>
    </message>
    <message>
        <source>(empty name)</source>
        <translation>(lege naam)</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gevonden</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>probleem</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>ontbreekt: %1</translation>
    </message>
    <message>
        <source>background picture missing: %1</source>
        <translation>achtergrondafbeelding ontbreekt: %1</translation>
    </message>
    <message>
        <source>background picture cannot be read as a picture: %1</source>
        <translation>achtergrondafbeelding is niet als afbeelding te lezen: %1</translation>
    </message>
    <message>
        <source>own gong cannot be played: %1</source>
        <translation>eigen gong kan niet afgespeeld worden: %1</translation>
    </message>
    <message>
        <source>nesting loop: %1 is already open further up, so it is not checked again</source>
        <translation>nestingslus: %1 is hogerop al geopend en wordt niet nog eens gecontroleerd</translation>
    </message>
    <message>
        <source>nested more than %1 levels deep: %2 is not checked</source>
        <translation>meer dan %1 niveaus diep genest: %2 wordt niet gecontroleerd</translation>
    </message>
    <message>
        <source>not a project that can be read: %1</source>
        <translation>geen project dat gelezen kan worden: %1</translation>
    </message>
    <message>
        <source>not executable: %1</source>
        <translation>niet uitvoerbaar: %1</translation>
    </message>
    <message>
        <source>no sound device can be opened here: Vorlent cannot play this music itself and hands it to the desktop's player</source>
        <translation>hier kan geen geluidsapparaat worden geopend: Vorlent kan deze muziek niet zelf afspelen en geeft ze aan de speler van het bureaublad</translation>
    </message>
    <message>
        <source>no program on this computer opens %1 (%2)</source>
        <translation>geen programma op deze computer opent %1 (%2)</translation>
    </message>
    <message>
        <source>Everything the evening needs is there.</source>
        <translation>Alles wat de avond nodig heeft is aanwezig.</translation>
    </message>
    <message>
        <source>Problems found: %1. The evening would not run as planned.</source>
        <translation>Gevonden problemen: %1. De avond zou niet verlopen zoals gepland.</translation>
    </message>
    <message>
        <source>%1 holds its margins in pixels: they become a percentage of the screen width when the evening opens; check them in the Options before the evening</source>
        <translation>%1 bevat marges in pixels: bij het openen van de avond worden ze omgerekend naar een percentage van de schermbreedte; controleer ze vóór de avond in de Opties</translation>
    </message>
    <message>
        <source>several pictures, but only the first is shown: pictures are not processed internally (Options, Process internally)</source>
        <translation>meerdere afbeeldingen, maar alleen de eerste wordt getoond: afbeeldingen worden niet intern verwerkt (Opties, Intern verwerken)</translation>
    </message>
    <message>
        <source>returns to %1, which is open further up, so it is not checked again</source>
        <translation>keert terug naar %1, dat hogerop al geopend is, en wordt niet nog eens gecontroleerd</translation>
    </message>
    <message>
        <source>the remote cannot end this show here: %1 does not stop on its keys, and this desktop keeps them from Vorlent while it shows; end it with its own key on the computer</source>
        <translation>de presenter kan deze voorstelling hier niet beëindigen: %1 stopt niet op zijn toetsen, en deze desktop houdt ze voor Vorlent verborgen zolang hij speelt; beëindig hem met zijn eigen toets op de computer</translation>
    </message>
    <message>
        <source>this desktop does not let Vorlent move %1 onto the presentation screen: the show stays where it opens</source>
        <translation>deze desktop laat Vorlent %1 niet naar het presentatiescherm verplaatsen: de voorstelling blijft waar hij opent</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>opmerking: %1</translation>
    </message>
    <message>
        <source>Notes: %1.</source>
        <translation>Opmerkingen: %1.</translation>
    </message>
</context>
<context>
    <name>EveningPacker</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet gelezen worden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet geschreven worden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be copied: %2</source>
        <translation>%1 kan niet gekopieerd worden: %2</translation>
    </message>
    <message>
        <source>%1 is the evening's own file; choose a folder of its own for the copy.</source>
        <translation>%1 is een bestand van de avond zelf; kies voor de kopie een eigen map.</translation>
    </message>
    <message>
        <source>%1 is nested more than %2 levels deep. Nothing was copied.</source>
        <translation>%1 is meer dan %2 niveaus diep genest. Er is niets gekopieerd.</translation>
    </message>
    <message>
        <source>%1 files are already in the folder and would be replaced (%2). Nothing was copied.</source>
        <translation>%1 bestanden staan al in de map en zouden vervangen worden (%2). Er is niets gekopieerd.</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the evening needs %2, there is %3. Nothing was copied.</source>
        <translation>Niet genoeg vrije ruimte in %1: de avond heeft %2 nodig, er is %3. Er is niets gekopieerd.</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 of %3 were copied, %4 did not fit. The folder holds no project yet.</source>
        <translation>De schijf van %1 is vol: %2 van %3 is gekopieerd, %4 paste niet meer. De map bevat nog geen project.</translation>
    </message>
    <message>
        <source>Stopped. The folder holds no project yet.</source>
        <translation>Gestopt. De map bevat nog geen project.</translation>
    </message>
    <message>
        <source>The evening names files that are not taken along: %1. They lie in a hidden folder of the home or in a folder of the system. Nothing was copied.</source>
        <translation>De avond noemt bestanden die niet worden meegenomen: %1. Ze liggen in een verborgen map van de persoonlijke map of in een map van het systeem. Er is niets gekopieerd.</translation>
    </message>
    <message>
        <source>%1 links are in the folder where the copy would write (%2); nothing is written through a link. Nothing was copied.</source>
        <translation>Er staan %1 links in de map waar de kopie zou schrijven (%2); via een link wordt niets geschreven. Er is niets gekopieerd.</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>Er is niets gekopieerd.</translation>
    </message>
</context>
</TS>
