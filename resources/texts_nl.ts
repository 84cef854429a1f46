<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Alle bestanden (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Vorlent_EN</source>
        <comment>134</comment>
        <translation>Vorlent_NL</translation>
    </message>
    <message>
        <source>The masking (colorlayer) of the background has a minimum value of 0% and a maximum value of 100%.</source>
        <comment>135</comment>
        <translation>De maskering (kleurlaag) van de achtergrondafbeelding is minimal 0% en maximaal 100%.</translation>
    </message>
    <message>
        <source>version %d.%d.%d build %d</source>
        <comment>136</comment>
        <translation>versie %d.%d.%d build %d</translation>
    </message>
    <message>
        <source>Attention: the current project contains margins in pixel units.
Vorlent now sees the margin as a percentage of the screen width.
The current values are recalculated, based on the size of the primary monitor.
Please check the result of this calculations in the Options screen!</source>
        <comment>137</comment>
        <translation>Let op: dit bestand bevat marges, uitgedrukt in pixels. 
Vorlent werkt nu met marges in procenten van de beeldbreeedte.
De bestaande waarden zijn omgerekend op basis van de breedte van de hoofdmonitor van Windows.
Controleer het resultaat van de ingevoerde waarden!</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>138</comment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>.jpg</source>
        <comment>139</comment>
        <translation>.jpg</translation>
    </message>
    <message>
        <source>Images (*.jpg; *.bmp)|*.jpg;*.bmp|All files (*.*)|*.*||</source>
        <comment>140</comment>
        <translation>Afbeeldingen (*.jpg; *.bmp)|*.jpg;*.bmp|Alle bestanden (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Error opening file with presentation data:
%s</source>
        <comment>141</comment>
        <translation>Bestand met presentatiegegevens:
%s
kan niet geopend worden.</translation>
    </message>
    <message>
        <source>Error writng file with presentation data:
%s</source>
        <comment>142</comment>
        <translation>Bestand met presentatiegegevens kan niet geschreven worden:
%s</translation>
    </message>
    <message>
        <source>The text that is shown in right bottom corner of the screen (in the status bar, Text Right), is also used as the butten to click on to close the presentation screen.
When you leave this text field empty, a started presentation can NOT be closed anymore by mouse click.

Are you shure you wat to continue with an empty text?</source>
        <comment>143</comment>
        <translation>De tekst die rechtsonder in beeld getoond wordt (in de statusbalk is dat Tekst rechts), is tevens de &quot;knop&quot; waarmee het presentatiescherm gesloten wordt.
Als u deze tekst leeg laat, kan een gestart presentatiescherm NIET meer gesloten worden. 

Weet u zeker dat u door wilt gaan met een lege tekst?</translation>
    </message>
    <message>
        <source>Default (Primary monitor)</source>
        <comment>144</comment>
        <translation>standaard (hoofdbeeldscherm)</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>145</comment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Vorlent runs the programme of a presentation evening.
Written by the Vorlent developers, since 2026.
The latest version is published with the project's source code.
Questions and reports: through the project's issue list.
Free to use for clubs and their members.</source>
        <comment>146</comment>
        <translation>Vorlent speelt het programma van een presentatieavond.
Geschreven door de ontwikkelaars van Vorlent, sinds 2026.
De nieuwste versie wordt gepubliceerd bij de broncode van het project.
Vragen en meldingen: via de issue-lijst van het project.
Vrij te gebruiken door clubs en hun leden.</translation>
    </message>
    <message>
        <source>Only image types that can be used as background image are &quot;jpg&quot; and &quot;bmp&quot;!</source>
        <comment>147</comment>
        <translation>Alleen afbeeldingen van het type &quot;jpg&quot; en &quot;bmp&quot; kunnen als achtergrondbeelding gebruikt worden!</translation>
    </message>
    <message>
        <source>Select a file or presentation, or add a file (with the Ctrl-key)</source>
        <comment>148</comment>
        <translation>Bestand of presentatie selecteren of toevoegen (met Ctrl-toets)</translation>
    </message>
    <message>
        <source>Maxxter / Action</source>
        <comment>149</comment>
        <translation>Maxxter / Action</translation>
    </message>
    <message>
        <source>Open or start a file or presentation</source>
        <comment>150</comment>
        <translation>Bestand of presentatie openen/starten</translation>
    </message>
    <message>
        <source>Logitech (complete)</source>
        <comment>151</comment>
        <translation>Logitech (volledig)</translation>
    </message>
    <message>
        <source>Logitech (secure)</source>
        <comment>152</comment>
        <translation>Logitech (veilig)</translation>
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
        <translation>Weet u zeker dat u serie 
&quot;%s&quot;
wilt verwijderen?</translation>
    </message>
    <message>
        <source>Stop a running show</source>
        <comment>155</comment>
        <translation>Weergave afbreken</translation>
    </message>
    <message>
        <source>Delete the associated file</source>
        <comment>156</comment>
        <translation>Bestand of presentatie verwijderen</translation>
    </message>
    <message>
        <source>The selected image for the background is smaller than the screen and will be blown up. Unsharpness may occur.</source>
        <comment>157</comment>
        <translation>De gekozen afbeelding is kleiner dan de grootte van het scherm en kan door het vergroten onscherp of blokkerig worden weergegeven.</translation>
    </message>
    <message>
        <source>The Advanced options are switched off, but some of the entries make use of these options. By continuing these advanded options wille be discarded.

Do you want to coninue?</source>
        <comment>159</comment>
        <translation>U heeft de mogelijkheid voor geavanceerde opties uitgeschakeld, maar er zijn nog wel geavanceerde opties ingevuld. Die zullen verloren gaan als u doorgaat. 

Weet u zeker dat u door wilt gaan? </translation>
    </message>
    <message>
        <source>Ary you shure you want to leave this programma without saving any changes you have made?</source>
        <comment>160</comment>
        <translation>Weet u zeker dat u dit programma wilt afsluiten zonder eventuele wijzigingen op te slaan?</translation>
    </message>
    <message>
        <source>AM</source>
        <comment>180</comment>
        <translation>AM</translation>
    </message>
    <message>
        <source>Enter the title or description. This text will be shown in de final presentation</source>
        <comment>181</comment>
        <translation>Vul hier de tekst in die op het scherm moet verschijnen</translation>
    </message>
    <message>
        <source>Enter or select the file for the show</source>
        <comment>182</comment>
        <translation>Vul hier de bestandsnaam van de serie is, of selecteer een bestand met de dialoog</translation>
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
        <translation>Vul hier de extra argumenten in die nodig zijn voor de presentatie of serie</translation>
    </message>
    <message>
        <source>Add a new item</source>
        <comment>191</comment>
        <translation>Een nieuwe regel toevoegen (aan het einde van de lijst)</translation>
    </message>
    <message>
        <source>Move selected item up</source>
        <comment>192</comment>
        <translation>Geselecteerde regel omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move selected item down</source>
        <comment>193</comment>
        <translation>Geselecteerde regel omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <comment>194</comment>
        <translation>Geselecteerde regel uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Enter the title to be shown in the presentation window</source>
        <comment>195</comment>
        <translation>Voer hier de tekst in voor de titel(balk) van het presentatiescherm</translation>
    </message>
    <message>
        <source>Toggle between original interface and list based interface</source>
        <comment>196</comment>
        <translation>Wisselen tussen traditionele weergave en lijstweergave</translation>
    </message>
    <message>
        <source>Open the user manual for Vorlent (pdf)</source>
        <comment>197</comment>
        <translation>Open de handleiding van Vorlent (pdf)</translation>
    </message>
    <message>
        <source>The current project contains less than 10 shows. When you continue this number will be increased to 10.
Do you want to continue?</source>
        <comment>198</comment>
        <translation>Het project bevat nu minder dan 10 series/regels. Als u doorgaat wordt dit aangevuld tot 10 regels. 
Weet u zeker dat u door wilt gaan?</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>199</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Titel or description</source>
        <comment>200</comment>
        <translation>Titel of beschrijving</translation>
    </message>
    <message>
        <source>File</source>
        <comment>201</comment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>202</comment>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Show %d</source>
        <comment>203</comment>
        <translation>Serie %d</translation>
    </message>
    <message>
        <source>List</source>
        <comment>204</comment>
        <translation>Lijst    </translation>
    </message>
    <message>
        <source>Show &amp;1</source>
        <comment>205</comment>
        <translation>Serie &amp;1</translation>
    </message>
    <message>
        <source>Show &amp;2</source>
        <comment>206</comment>
        <translation>Serie &amp;2</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>207</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Filling (Stretch)</source>
        <comment>208</comment>
        <translation>Uitvullen (uitrekken)</translation>
    </message>
    <message>
        <source>Filling (Zoom)</source>
        <comment>209</comment>
        <translation>Uitvullen (zoom)</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>210</comment>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Click here to select your own keystroke command for this action (presenter or keyboard)</source>
        <comment>211</comment>
        <translation>Klik hier om een eigen toets voor deze actie te selecteren (presenter of toetsenbord)</translation>
    </message>
    <message>
        <source>Click here to remove the keystroke command for this action</source>
        <comment>212</comment>
        <translation>Klik hier om de eigen toetsdefinitie voor deze opdracht te verwijderen</translation>
    </message>
    <message>
        <source>Click here to remove all self defined keystrokes for actions</source>
        <comment>213</comment>
        <translation>Klik hier om alle zelfgedefinieerde toetsen voor opdrachten te verwijderen</translation>
    </message>
    <message>
        <source>Press the desired key, or click with mouse to cancel.</source>
        <comment>215</comment>
        <translation>Druk op de gewenste toets, of muisklik om te annuleren.</translation>
    </message>
    <message>
        <source>*.vrl</source>
        <comment>216</comment>
        <translation>*.vrl</translation>
    </message>
    <message>
        <source>Vorlent files (*.vrl)|*.vrl||</source>
        <comment>217</comment>
        <translation>Vorlent-bestanden (*.vrl)|*.vrl||</translation>
    </message>
    <message>
        <source>Open Vorlent file (vrl file) into Vorlent</source>
        <comment>218</comment>
        <translation>Open een Vorlent projectbestand (vrl-bestand)</translation>
    </message>
    <message>
        <source>Do you want to save the current, modified, project?</source>
        <comment>219</comment>
        <translation>Wilt u de wijzigingen in het huidige bestand opslaan?</translation>
    </message>
    <message>
        <source>Volume reduction for this show (in dB)</source>
        <comment>222</comment>
        <translation>Demping van het computergeluid voor weergave van deze serie (in dB)</translation>
    </message>
    <message>
        <source>-/+ dB</source>
        <comment>223</comment>
        <translation>-/+ dB</translation>
    </message>
    <message>
        <source>Reopen the previous project file (vrl file)</source>
        <comment>224</comment>
        <translation>Open het vorige vrl-bestand</translation>
    </message>
    <message>
        <source>The file name may not contain a ';' (semi colon)!</source>
        <comment>225</comment>
        <translation>De bestandsnaam mag geen ';' (puntkomma) bevatten!</translation>
    </message>
</context>
</TS>
