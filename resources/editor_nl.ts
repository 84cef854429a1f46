<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Show &amp;path names</source>
        <translation>&amp;Padnaam tonen</translation>
    </message>
    <message>
        <source>&amp;List view</source>
        <translation>&amp;Lijstweergave</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Title or description</source>
        <translation>Titel of beschrijving</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Show &amp;%1</source>
        <translation>Serie &amp;%1</translation>
    </message>
    <message>
        <source>Show 1&amp;0</source>
        <translation>Serie 1&amp;0</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>* = last showing finished or stopped after this time</source>
        <translation>* = laatste weergave is afgerond of gestopt na deze tijdsduur</translation>
    </message>
    <message>
        <source>Portable</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Ignore drive letters in file names (everything is on this drive)</source>
        <translation>Schijfletters in bestandsnamen negeren (alles staat op deze schijf)</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Note: this project holds more shows/rows than are shown now!</source>
        <translation>Let op: dit project bevat meer series/regels dan nu getoond worden!</translation>
    </message>
    <message>
        <source>&amp;Gong</source>
        <translation>&amp;Gong</translation>
    </message>
    <message>
        <source>Pre&amp;view of the presentation
screen</source>
        <translation>&amp;Voorbeeld van presentatiescherm
tonen</translation>
    </message>
    <message>
        <source>&amp;Hide presentation screen</source>
        <translation>Presentatiescherm ver&amp;bergen</translation>
    </message>
    <message>
        <source>&amp;Show presentation screen</source>
        <translation>Presentatiescherm ton&amp;en</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Erase all</source>
        <translation>Alles &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Close
(with saving)</source>
        <translation>&amp;Sluiten
(met opslaan)</translation>
    </message>
    <message>
        <source>Close
(&amp;without saving)</source>
        <translation>Sluiten
 (&amp;zonder opslaan)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Start a new, empty project; asks first about unsaved changes</source>
        <translation>Een nieuw, leeg project beginnen; vraagt eerst naar niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Save the project under another name or in another folder</source>
        <translation>Het project onder een andere naam of in een andere map opslaan</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the file of show
&quot;%1&quot;?</source>
        <translation>Weet u zeker dat u het bestand van serie
&quot;%1&quot;
wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to erase the title and every show of this project?</source>
        <translation>Weet u zeker dat u de titel en alle series van dit project wilt wissen?</translation>
    </message>
    <message>
        <source>A &amp;file…</source>
        <translation>Een &amp;bestand…</translation>
    </message>
    <message>
        <source>A folder of &amp;pictures…</source>
        <translation>Een map met &amp;foto&apos;s…</translation>
    </message>
    <message>
        <source>The &amp;gong</source>
        <translation>De &amp;gong</translation>
    </message>
    <message>
        <source>One level &amp;back</source>
        <translation>Eén niveau &amp;terug</translation>
    </message>
    <message>
        <source>&amp;End of the evening</source>
        <translation>&amp;Einde van de avond</translation>
    </message>
    <message>
        <source>&amp;Open a project…</source>
        <translation>Een project &amp;openen…</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Een map met foto&apos;s</translation>
    </message>
    <message>
        <source>This folder holds no pictures.</source>
        <translation>Deze map bevat geen foto&apos;s.</translation>
    </message>
    <message>
        <source>A show holds at most %1 files.</source>
        <translation>Een serie bevat hoogstens %1 bestanden.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Check everything the evening will open: files, nested projects, background, gong and the programs that open the shows</source>
        <translation>Alles controleren wat de avond opent: bestanden, geneste projecten, achtergrond, gong en de programma's die de shows openen</translation>
    </message>
    <message>
        <source>Take along to…</source>
        <translation>Meenemen naar…</translation>
    </message>
    <message>
        <source>Copy the saved evening with every file it uses into one folder, for a stick or another computer</source>
        <translation>De opgeslagen avond met elk bestand dat hij gebruikt naar één map kopiëren, voor een stick of een andere computer</translation>
    </message>
    <message>
        <source>Show %1 holds several pictures: pictures are now processed internally, so that all of them are shown (Options).</source>
        <translation>Serie %1 bevat meerdere afbeeldingen: afbeeldingen worden nu intern verwerkt, zodat ze allemaal getoond worden (Opties).</translation>
    </message>
</context>
<context>
    <name>MonitorList</name>
    <message>
        <source>Monitor %1 (not connected)</source>
        <translation>Monitor %1 (niet aangesloten)</translation>
    </message>
</context>
<context>
    <name>EveningTools</name>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>The evening is taken along as it is saved. Save it now?</source>
        <translation>De avond wordt meegenomen zoals hij opgeslagen is. Nu opslaan?</translation>
    </message>
    <message>
        <source>Take along to…</source>
        <translation>Meenemen naar…</translation>
    </message>
    <message>
        <source>Copying the evening…</source>
        <translation>De avond wordt gekopieerd…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Replace the files in the folder?</source>
        <translation>De bestanden in de map vervangen?</translation>
    </message>
    <message>
        <source>The evening is packed in %1. The copy checked:</source>
        <translation>De avond is meegenomen naar %1. De kopie gecontroleerd:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>These files lie outside the evening's folder and are copied too:
%1
Copy them?</source>
        <translation>Deze bestanden liggen buiten de map van de avond en worden ook gekopieerd:
%1
Kopiëren?</translation>
    </message>
</context>
<context>
    <name>EveningTiming</name>
    <message>
        <source>Planned: reading the lengths of the films and sounds…</source>
        <translation>Gepland: de lengte van films en geluiden wordt gelezen…</translation>
    </message>
    <message>
        <source>Planned: %1</source>
        <translation>Gepland: %1</translation>
    </message>
    <message>
        <source>Planned: %1 and %2 rows without a time</source>
        <translation>Gepland: %1 en %2 rijen zonder tijd</translation>
    </message>
    <message>
        <source>; at this pace the evening ends at %1</source>
        <translation>; in dit tempo eindigt de avond om %1</translation>
    </message>
</context>
</TS>
