<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EveningCheck</name>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>external program</source>
        <translation>externes Programm</translation>
    </message>
    <message>
        <source>(empty name)</source>
        <translation>(leerer Name)</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>fehlt: %1</translation>
    </message>
    <message>
        <source>background picture missing: %1</source>
        <translation>Hintergrundbild fehlt: %1</translation>
    </message>
    <message>
        <source>background picture cannot be read as a picture: %1</source>
        <translation>Hintergrundbild lässt sich nicht als Bild lesen: %1</translation>
    </message>
    <message>
        <source>own gong cannot be played: %1</source>
        <translation>eigener Gong lässt sich nicht abspielen: %1</translation>
    </message>
    <message>
        <source>nesting loop: %1 is already open further up, so it is not checked again</source>
        <translation>Verschachtelungsschleife: %1 ist weiter oben schon geöffnet und wird nicht noch einmal geprüft</translation>
    </message>
    <message>
        <source>nested more than %1 levels deep: %2 is not checked</source>
        <translation>mehr als %1 Ebenen tief verschachtelt: %2 wird nicht geprüft</translation>
    </message>
    <message>
        <source>not a project that can be read: %1</source>
        <translation>kein lesbares Projekt: %1</translation>
    </message>
    <message>
        <source>not executable: %1</source>
        <translation>nicht ausführbar: %1</translation>
    </message>
    <message>
        <source>no sound device can be opened here: Vorlent cannot play this music itself and hands it to the desktop's player</source>
        <translation>hier lässt sich kein Audiogerät öffnen: Vorlent kann diese Musik nicht selbst abspielen und gibt sie an den Player des Desktops</translation>
    </message>
    <message>
        <source>no program on this computer opens %1 (%2)</source>
        <translation>kein Programm auf diesem Computer öffnet %1 (%2)</translation>
    </message>
    <message>
        <source>Everything the evening needs is there.</source>
        <translation>Alles, was der Abend braucht, ist da.</translation>
    </message>
    <message>
        <source>Problems found: %1. The evening would not run as planned.</source>
        <translation>Gefundene Probleme: %1. Der Abend würde nicht wie geplant laufen.</translation>
    </message>
    <message>
        <source>%1 holds its margins in pixels: they become a percentage of the screen width when the evening opens; check them in the Options before the evening</source>
        <translation>%1 enthält Ränder in Pixeln: Beim Öffnen des Abends werden sie in einen Prozentsatz der Bildschirmbreite umgerechnet; prüfen Sie sie vor dem Abend in den Optionen</translation>
    </message>
    <message>
        <source>several pictures, but only the first is shown: pictures are not processed internally (Options, Process internally)</source>
        <translation>mehrere Bilder, aber nur das erste wird gezeigt: Bilder werden nicht intern verarbeitet (Optionen, Intern verarbeiten)</translation>
    </message>
    <message>
        <source>returns to %1, which is open further up, so it is not checked again</source>
        <translation>kehrt zurück zu %1, das weiter oben schon geöffnet ist, und wird nicht noch einmal geprüft</translation>
    </message>
    <message>
        <source>the remote cannot end this show here: %1 does not stop on its keys, and this desktop keeps them from Vorlent while it shows; end it with its own key on the computer</source>
        <translation>der Presenter kann diese Vorführung hier nicht beenden: %1 hält auf seine Tasten nicht an, und dieser Desktop hält sie von Vorlent fern, solange es läuft; beenden Sie sie mit seiner eigenen Taste am Computer</translation>
    </message>
    <message>
        <source>this desktop does not let Vorlent move %1 onto the presentation screen: the show stays where it opens</source>
        <translation>dieser Desktop lässt Vorlent %1 nicht auf den Präsentationsbildschirm verschieben: die Vorführung bleibt, wo sie sich öffnet</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Notes: %1.</source>
        <translation>Hinweise: %1.</translation>
    </message>
</context>
<context>
    <name>EveningPacker</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be copied: %2</source>
        <translation>%1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>%1 is the evening's own file; choose a folder of its own for the copy.</source>
        <translation>%1 ist eine Datei des Abends selbst; wählen Sie für die Kopie einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>%1 is nested more than %2 levels deep. Nothing was copied.</source>
        <translation>%1 ist mehr als %2 Ebenen tief verschachtelt. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>%1 files are already in the folder and would be replaced (%2). Nothing was copied.</source>
        <translation>%1 Dateien liegen schon im Ordner und würden ersetzt (%2). Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the evening needs %2, there is %3. Nothing was copied.</source>
        <translation>Nicht genug freier Platz in %1: der Abend braucht %2, frei sind %3. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 of %3 were copied, %4 did not fit. The folder holds no project yet.</source>
        <translation>Der Datenträger von %1 ist voll: %2 von %3 wurden kopiert, %4 passte nicht mehr. Der Ordner enthält noch kein Projekt.</translation>
    </message>
    <message>
        <source>Stopped. The folder holds no project yet.</source>
        <translation>Abgebrochen. Der Ordner enthält noch kein Projekt.</translation>
    </message>
    <message>
        <source>The evening names files that are not taken along: %1. They lie in a hidden folder of the home or in a folder of the system. Nothing was copied.</source>
        <translation>Der Abend nennt Dateien, die nicht mitgenommen werden: %1. Sie liegen in einem versteckten Ordner des persönlichen Ordners oder in einem Ordner des Systems. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>%1 links are in the folder where the copy would write (%2); nothing is written through a link. Nothing was copied.</source>
        <translation>%1 Links liegen in dem Ordner, in den die Kopie schreiben würde (%2); durch einen Link wird nichts geschrieben. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>Es wurde nichts kopiert.</translation>
    </message>
</context>
</TS>
