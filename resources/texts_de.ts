<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>NumberedText</name>
    <message>
        <source>*.*</source>
        <comment>132</comment>
        <translation>*.*</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*||</source>
        <comment>133</comment>
        <translation>Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Vorlent_EN</source>
        <comment>134</comment>
        <translation>Vorlent_DE</translation>
    </message>
    <message>
        <source>The masking (colorlayer) of the background has a minimum value of 0% and a maximum value of 100%.</source>
        <comment>135</comment>
        <translation>Die Maskierung (Farbüberlagerung) des Hintergrundbildes ist minimal 0% und maximal 100%.</translation>
    </message>
    <message>
        <source>version %d.%d.%d build %d</source>
        <comment>136</comment>
        <translation>Version %d.%d.%d Build %d</translation>
    </message>
    <message>
        <source>Attention: the current project contains margins in pixel units.
Vorlent now sees the margin as a percentage of the screen width.
The current values are recalculated, based on the size of the primary monitor.
Please check the result of this calculations in the Options screen!</source>
        <comment>137</comment>
        <translation>Achtung: diese Datei enthält noch Marges in Pixelwerte.
Vorlent verarbeitet Marges jetzt als Prozente der Bildbreite.
Die alte Werte werden umgerechnet, basiert auf der Größe der Hauptmonitor in Windows. nicht mehr in Pixel.
Kotrollieren Sie bitte das Resultat dieser Berechnung!</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>138</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>.jpg</source>
        <comment>139</comment>
        <translation>.jpg</translation>
    </message>
    <message>
        <source>Images (*.jpg; *.bmp)|*.jpg;*.bmp|All files (*.*)|*.*||</source>
        <comment>140</comment>
        <translation>Bilddateien (*.jpg; *.bmp)|*.jpg;*.bmp|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Error opening file with presentation data:
%s</source>
        <comment>141</comment>
        <translation>Datei mit Vorführdaten:
%s
kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error writng file with presentation data:
%s</source>
        <comment>142</comment>
        <translation>Datei mit Vorfürdaten kan nicht gespeichert werden:
%s</translation>
    </message>
    <message>
        <source>The text that is shown in right bottom corner of the screen (in the status bar, Text Right), is also used as the butten to click on to close the presentation screen.
When you leave this text field empty, a started presentation can NOT be closed anymore by mouse click.

Are you shure you wat to continue with an empty text?</source>
        <comment>143</comment>
        <translation>Der Text der rechts unten im Bild gezeigt wird (im Statusbalk ist das 'Text rechts'), is auch die Schaltfläche um das Programmfenster zu schließen.
Wenn diesen Text leer ist, kann ein gestartetes Menubild nicht mehr geschlossen werden!!! 

Sind Sie sich sicher, dass die mit diesen leeren Text fortfahren möchten?</translation>
    </message>
    <message>
        <source>Default (Primary monitor)</source>
        <comment>144</comment>
        <translation>Standard (Hauptmonitor)</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>145</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Vorlent runs the programme of a presentation evening.
Written by the Vorlent developers, since 2026.
The latest version is published with the project's source code.
Questions and reports: through the project's issue list.
Free to use for clubs and their members.</source>
        <comment>146</comment>
        <translation>Vorlent spielt das Programm eines Vortragsabends.
Geschrieben von den Vorlent-Entwicklern, seit 2026.
Die neueste Version wird mit dem Quellcode des Projekts veröffentlicht.
Fragen und Meldungen: über die Issue-Liste des Projekts.
Frei verwendbar für Vereine und ihre Mitglieder.</translation>
    </message>
    <message>
        <source>Only image types that can be used as background image are &quot;jpg&quot; and &quot;bmp&quot;!</source>
        <comment>147</comment>
        <translation>Nur Bilder vom Typ &quot;jpg&quot; und &quot;bmp&quot;  können als Hintergrundbild verwendet werden!</translation>
    </message>
    <message>
        <source>Select a file or presentation, or add a file (with the Ctrl-key)</source>
        <comment>148</comment>
        <translation>Datei oder Präsentation selektieren oder hinzufügen (mit Strg-Taste)</translation>
    </message>
    <message>
        <source>Open or start a file or presentation</source>
        <comment>150</comment>
        <translation>Datei oder Präsentation starten/öffnen</translation>
    </message>
    <message>
        <source>Logitech (complete)</source>
        <comment>151</comment>
        <translation>Logitech (komplett)</translation>
    </message>
    <message>
        <source>Logitech (secure)</source>
        <comment>152</comment>
        <translation>Logitech (sicher)</translation>
    </message>
    <message>
        <source>Kensington</source>
        <comment>153</comment>
        <translation>Kensington</translation>
    </message>
    <message>
        <source>Do you really want to delete show 
&quot;%s&quot;?</source>
        <comment>154</comment>
        <translation>Möchten sie Schau 
&quot;%s&quot;
 tatsächlich entfernen?</translation>
    </message>
    <message>
        <source>Stop a running show</source>
        <comment>155</comment>
        <translation>Wiedergabe abbrechen</translation>
    </message>
    <message>
        <source>Delete the associated file</source>
        <comment>156</comment>
        <translation>Dateiname löschen</translation>
    </message>
    <message>
        <source>The selected image for the background is smaller than the screen and will be blown up. Unsharpness may occur.</source>
        <comment>157</comment>
        <translation>Das gewählte Hintergrundbild ist kleiner als die Monitorgröße und kan dadurch in der Wiedergabe unscharf werden.</translation>
    </message>
    <message>
        <source>The Advanced options are switched off, but some of the entries make use of these options. By continuing these advanded options wille be discarded.

Do you want to coninue?</source>
        <comment>159</comment>
        <translation>Sie haben die &quot;Advanced Optionen&quot; ausgeschaltet, aber es gibt Einträge im Programm wo diese Optionen noch verwendet werden. Wenn sie fortfahren werden diese entfernt werden. 

Sind Sie sich sicher, dass Sie fortfahren möchten?</translation>
    </message>
    <message>
        <source>Ary you shure you want to leave this programma without saving any changes you have made?</source>
        <comment>160</comment>
        <translation>Sind Sie sich sicher, dass Sie dieses Programm beenden möchten, ohne die eventuell geänderte Daten zu speichern?</translation>
    </message>
    <message>
        <source>AM</source>
        <comment>180</comment>
        <translation>AM</translation>
    </message>
    <message>
        <source>Enter the title or description. This text will be shown in de final presentation</source>
        <comment>181</comment>
        <translation>Diese Beschreibung erscheint im Präsentationsfenster</translation>
    </message>
    <message>
        <source>Enter or select the file for the show</source>
        <comment>182</comment>
        <translation>Selektiere die gewünschte Schaudatei</translation>
    </message>
    <message>
        <source>PM</source>
        <comment>183</comment>
        <translation>PM</translation>
    </message>
    <message>
        <source>VM</source>
        <comment>184</comment>
        <translation>VM</translation>
    </message>
    <message>
        <source>NM</source>
        <comment>185</comment>
        <translation>NM</translation>
    </message>
    <message>
        <source>am</source>
        <comment>186</comment>
        <translation>am</translation>
    </message>
    <message>
        <source>pm</source>
        <comment>187</comment>
        <translation>pm</translation>
    </message>
    <message>
        <source>vm</source>
        <comment>188</comment>
        <translation>vm</translation>
    </message>
    <message>
        <source>nm</source>
        <comment>189</comment>
        <translation>nm</translation>
    </message>
    <message>
        <source>Optional arguments for the show file can be entered here</source>
        <comment>190</comment>
        <translation>Hier können extra Argumente zur Schaudatei eingegeben werden</translation>
    </message>
    <message>
        <source>Add a new item</source>
        <comment>191</comment>
        <translation>Eine neue Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Move selected item up</source>
        <comment>192</comment>
        <translation>Selektierte Zeile nach oben verschieben</translation>
    </message>
    <message>
        <source>Move selected item down</source>
        <comment>193</comment>
        <translation>Selektierte Zeile nach unten verschieben</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <comment>194</comment>
        <translation>Selektierte Zeile entfernen</translation>
    </message>
    <message>
        <source>Enter the title to be shown in the presentation window</source>
        <comment>195</comment>
        <translation>Dieser Text erscheint als Titel im Präsentationsfenster</translation>
    </message>
    <message>
        <source>Toggle between original interface and list based interface</source>
        <comment>196</comment>
        <translation>Wechsel zwischen herkömmliche Wiedergabe und Listenwiedergabe</translation>
    </message>
    <message>
        <source>Open the user manual for Vorlent (pdf)</source>
        <comment>197</comment>
        <translation>Die Anleitung von Vorlent zeigen (pdf)</translation>
    </message>
    <message>
        <source>The current project contains less than 10 shows. When you continue this number will be increased to 10.
Do you want to continue?</source>
        <comment>198</comment>
        <translation>Das aktuelle Projekt enthält weniger als 10 Zeilen. Wenn sie fortfahren wird die Anzahl auf 10 erhöht.
Möchten sie tatsächlich fortfahren?</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>199</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Titel or description</source>
        <comment>200</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>File</source>
        <comment>201</comment>
        <translation>Datei oder Beschreibung</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>202</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show %d</source>
        <comment>203</comment>
        <translation>Schau %d</translation>
    </message>
    <message>
        <source>List</source>
        <comment>204</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Show &amp;1</source>
        <comment>205</comment>
        <translation>Schau &amp;1</translation>
    </message>
    <message>
        <source>Show &amp;2</source>
        <comment>206</comment>
        <translation>Schau &amp;2</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>207</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Filling (Stretch)</source>
        <comment>208</comment>
        <translation>Ausfüllen (gestreckt)</translation>
    </message>
    <message>
        <source>Filling (Zoom)</source>
        <comment>209</comment>
        <translation>Ausfüllen (Zoom)</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>210</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Click here to select your own keystroke command for this action (presenter or keyboard)</source>
        <comment>211</comment>
        <translation>Klicke hier um eine eigene Taste für diese Aktion zu definieren (Presenter oder Tastatur)</translation>
    </message>
    <message>
        <source>Click here to remove the keystroke command for this action</source>
        <comment>212</comment>
        <translation>Klicke hier um die selbst definierte Tase für diese Aktion zu entfernen</translation>
    </message>
    <message>
        <source>Click here to remove all self defined keystrokes for actions</source>
        <comment>213</comment>
        <translation>Klicke hier um alle selbst definierte Tasten für Aktionen zu entfernen</translation>
    </message>
    <message>
        <source>Press the desired key, or click with mouse to cancel.</source>
        <comment>215</comment>
        <translation>Drücke die gewünschte Taste, oder Mausklick zum Abbrechen.</translation>
    </message>
    <message>
        <source>*.vrl</source>
        <comment>216</comment>
        <translation>*.vrl</translation>
    </message>
    <message>
        <source>Vorlent files (*.vrl)|*.vrl||</source>
        <comment>217</comment>
        <translation>Vorlent-Dateien (*.vrl)|*.vrl||</translation>
    </message>
    <message>
        <source>Open Vorlent file (vrl file) into Vorlent</source>
        <comment>218</comment>
        <translation>Lade eine andere VRL-Datei in Vorlent</translation>
    </message>
    <message>
        <source>Do you want to save the current, modified, project?</source>
        <comment>219</comment>
        <translation>Soll das geänderte aktuelle Projekt zuerst gespeichert werden?</translation>
    </message>
    <message>
        <source>Volume reduction for this show (in dB)</source>
        <comment>222</comment>
        <translation>Lautstärkereduzierung für diese Schau (in dB)</translation>
    </message>
    <message>
        <source>-/+ dB</source>
        <comment>223</comment>
        <translation>-/+ dB</translation>
    </message>
    <message>
        <source>Reopen the previous project file (vrl file)</source>
        <comment>224</comment>
        <translation>Die vorherige VRL-Datei öffnen</translation>
    </message>
    <message>
        <source>The file name may not contain a ';' (semi colon)!</source>
        <comment>225</comment>
        <translation>Der Dateiname darf kein ';' (Semikolon) enthalten!</translation>
    </message>
</context>
</TS>
