<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tectora Glimmerdeck</source>
        <translation>Über Tectora Glimmerdeck</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tectora Glimmerdeck</source>
        <translation>Tectora Glimmerdeck</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Edits Tectora Level Header files to play games with different combinations of spells, huts, allies, available tribes, tree styles and landscapes.</source>
        <translation>Bearbeitet Tectora-Level-Header, um Spiele mit anderen Kombinationen von Zaubern, Hütten, Verbündeten, verfügbaren Stämmen, Baumstilen und Landschaften zu spielen.</translation>
    </message>
    <message>
        <source>MIT License, no warranty.</source>
        <translation>MIT-Lizenz, keine Gewährleistung.</translation>
    </message>
    <message>
        <source>Contact: see the help file</source>
        <translation>Kontakt: siehe Hilfedatei</translation>
    </message>
</context>
<context>
    <name>CellText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Level</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CopyFromDialog</name>
    <message>
        <source>&amp;Spells</source>
        <translation>&amp;Zauber</translation>
    </message>
    <message>
        <source>&amp;Huts</source>
        <translation>&amp;Hütten</translation>
    </message>
    <message>
        <source>&amp;Fog and god</source>
        <translation>&amp;Nebel und Gottmodus</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Landschaft</translation>
    </message>
    <message>
        <source>T&amp;ree style</source>
        <translation>&amp;Baumstil</translation>
    </message>
    <message>
        <source>&amp;Tribes</source>
        <translation>S&amp;tämme</translation>
    </message>
    <message>
        <source>&amp;Alliances</source>
        <translation>B&amp;ündnisse</translation>
    </message>
    <message>
        <source>Scr&amp;ipts</source>
        <translation>S&amp;kripte</translation>
    </message>
    <message>
        <source>Copy Settings From</source>
        <translation>Einstellungen kopieren von</translation>
    </message>
    <message>
        <source>&amp;Copy from:</source>
        <translation>Kopieren a&amp;us:</translation>
    </message>
    <message>
        <source>Settings to copy into %1</source>
        <translation>Einstellungen, die nach %1 kopiert werden</translation>
    </message>
    <message>
        <source>Keys or patterns of keys, separated by commas, as glimmerdeck-hdr set --from -k takes them</source>
        <translation>Schlüssel oder Schlüsselmuster, durch Kommas getrennt, wie glimmerdeck-hdr set --from -k sie annimmt</translation>
    </message>
    <message>
        <source>&amp;More keys:</source>
        <translation>&amp;Weitere Schlüssel:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Tick the settings to copy, or type their keys.</source>
        <translation>Haken Sie die zu kopierenden Einstellungen an oder geben Sie ihre Schlüssel ein.</translation>
    </message>
    <message>
        <source>There is no level to copy from.</source>
        <translation>Es gibt kein Level, aus dem kopiert werden kann.</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>%1 (passed over %2)</source>
        <translation>%1 (%2 übergangen)</translation>
    </message>
    <message numerus="yes">
        <source>%n tribe(s)</source>
        <translation>
            <numerusform>%n Stamm</numerusform>
            <numerusform>%n Stämme</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 verfügbar</translation>
    </message>
    <message>
        <source>%1 unavailable</source>
        <translation>%1 nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>%1 script %2</source>
        <translation>%1 Skript %2</translation>
    </message>
</context>
<context>
    <name>EditorModel</name>
    <message>
        <source>%1 is ON</source>
        <translation>%1 ist AN</translation>
    </message>
    <message>
        <source>%1 is OFF</source>
        <translation>%1 ist AUS</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Blast</source>
        <translation>Druckwelle</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Swarm</source>
        <translation>Schwarm</translation>
    </message>
    <message>
        <source>Invisibility</source>
        <translation>Unsichtbarkeit</translation>
    </message>
    <message>
        <source>Hypnotise</source>
        <translation>Hypnose</translation>
    </message>
    <message>
        <source>Firestorm</source>
        <translation>Feuersturm</translation>
    </message>
    <message>
        <source>Ghost Army</source>
        <translation>Geisterarmee</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Sumpf</translation>
    </message>
    <message>
        <source>Landbridge</source>
        <translation>Landbrücke</translation>
    </message>
    <message>
        <source>Angle of death</source>
        <translation>Todeswinkel</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Erdbeben</translation>
    </message>
    <message>
        <source>Flatten</source>
        <translation>Einebnen</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Bekehren</translation>
    </message>
    <message>
        <source>Magical Shield</source>
        <translation>Magischer Schild</translation>
    </message>
    <message>
        <source>Hut</source>
        <translation>Hütte</translation>
    </message>
    <message>
        <source>Guard Tower</source>
        <translation>Wachturm</translation>
    </message>
    <message>
        <source>Temple</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Spy training hut</source>
        <translation>Spionhütte</translation>
    </message>
    <message>
        <source>Warrior hut</source>
        <translation>Kriegerhütte</translation>
    </message>
    <message>
        <source>Firewarrior Hut</source>
        <translation>Feuerkriegerhütte</translation>
    </message>
    <message>
        <source>Boat Hut</source>
        <translation>Boothütte</translation>
    </message>
    <message>
        <source>Balloon Hut</source>
        <translation>Ballonhütte</translation>
    </message>
    <message>
        <source>FOG</source>
        <translation>FOG</translation>
    </message>
    <message>
        <source>GOD</source>
        <translation>GOD</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation>Baumstil</translation>
    </message>
    <message>
        <source>Blue + Red</source>
        <translation>Blau + Rot</translation>
    </message>
    <message>
        <source>Blue + Yellow</source>
        <translation>Blau + Gelb</translation>
    </message>
    <message>
        <source>Blue + Green</source>
        <translation>Blau + Grün</translation>
    </message>
    <message>
        <source>Red + Yellow</source>
        <translation>Rot + Gelb</translation>
    </message>
    <message>
        <source>Red + Green</source>
        <translation>Rot + Grün</translation>
    </message>
    <message>
        <source>Yellow + Green</source>
        <translation>Gelb + Grün</translation>
    </message>
    <message>
        <source>Viriri</source>
        <translation>Viriri</translation>
    </message>
    <message>
        <source>Rezezuv</source>
        <translation>Rezezuv</translation>
    </message>
    <message>
        <source>Vuziv</source>
        <translation>Vuziv</translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation>Stämme</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>-s takes KEY=VALUE, not &quot;%1&quot;</source>
        <translation>-s erwartet SCHLÜSSEL=WERT, nicht „%1“</translation>
    </message>
    <message>
        <source>no key matches &quot;%1&quot;; &quot;glimmerdeck-hdr fields&quot; lists the keys</source>
        <translation>kein Schlüssel passt zu „%1“; „glimmerdeck-hdr fields“ listet die Schlüssel</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; the pattern &quot;%2*&quot; matches every key of the group</source>
        <translation>kein Schlüssel „%1“; das Muster „%2*“ passt zu jedem Schlüssel der Gruppe</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; &quot;glimmerdeck-hdr fields&quot; lists the keys</source>
        <translation>kein Schlüssel „%1“; „glimmerdeck-hdr fields“ listet die Schlüssel</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; did you mean %2?</source>
        <translation>kein Schlüssel „%1“; meinten Sie %2?</translation>
    </message>
    <message>
        <source>%1 takes on or off, not &quot;%2&quot;</source>
        <translation>%1 erwartet on oder off, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 erwartet eine Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4: the window shows one tribe and stores %5 when it loads the file</source>
        <translation>%1 ist %2, außerhalb von %3 bis %4: Das Fenster zeigt einen Stamm und speichert %5, wenn es die Datei lädt</translation>
    </message>
    <message>
        <source>%1: byte %2 bit 0x%3 is on but byte %4 bit 0x%5 is off; the window shows it on, and when it loads the file while the box is not ticked (as in a new window) it sets both bits on</source>
        <translation>%1: Byte %2 Bit 0x%3 ist an, aber Byte %4 Bit 0x%5 ist aus; das Fenster zeigt es als an, und lädt es die Datei, während das Kästchen nicht angehakt ist (wie in einem neuen Fenster), setzt es beide Bits an</translation>
    </message>
    <message>
        <source>%1: byte %2 bit 0x%3 is off but byte %4 bit 0x%5 is on; the window shows it off, and when it loads the file while the box is ticked (by the level shown before) it sets both bits off</source>
        <translation>%1: Byte %2 Bit 0x%3 ist aus, aber Byte %4 Bit 0x%5 ist an; das Fenster zeigt es als aus, und lädt es die Datei, während das Kästchen angehakt ist (vom zuvor gezeigten Level), setzt es beide Bits aus</translation>
    </message>
    <message>
        <source>%1 is %2, above %3: the window shows it as &quot;%4&quot; with the picture of scheme 0</source>
        <translation>%1 ist %2, über %3: Das Fenster zeigt es als „%4“ mit dem Bild von Schema 0</translation>
    </message>
    <message>
        <source>%1 is %2, above %3: the window shows the picture of style 0</source>
        <translation>%1 ist %2, über %3: Das Fenster zeigt das Bild von Stil 0</translation>
    </message>
</context>
<context>
    <name>HeaderFile</name>
    <message>
        <source>Another program kept the file locked, and waiting for it ran out of time</source>
        <translation>Ein anderes Programm hielt die Datei gesperrt, und die Wartezeit ist abgelaufen</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not followed here</source>
        <translation>Es ist ein symbolischer Link, dem hier nicht gefolgt wird</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Glimmerdeck Help</source>
        <translation>Glimmerdeck-Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Tectora Glimmerdeck</source>
        <translation>Tectora Glimmerdeck</translation>
    </message>
    <message>
        <source>Guest Spells (Cannot be saved)</source>
        <translation>Gastzauber (nicht speicherbar)</translation>
    </message>
    <message>
        <source>Bloodlust (Cannot be saved)</source>
        <translation>Blutrausch (nicht speicherbar)</translation>
    </message>
    <message>
        <source>Teleport (Cannot be saved)</source>
        <translation>Teleport (nicht speicherbar)</translation>
    </message>
    <message>
        <source>Armageddon (Cannot be saved)</source>
        <translation>Armageddon (nicht speicherbar)</translation>
    </message>
    <message>
        <source>Glimmerdeck</source>
        <translation>Glimmerdeck</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <translation>Schema %1</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Stil %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>taking part</source>
        <translation>nimmt teil</translation>
    </message>
    <message>
        <source>not taking part</source>
        <translation>nimmt nicht teil</translation>
    </message>
    <message>
        <source>Shown only; guest spells are not saved</source>
        <translation>Nur angezeigt; Gastzauber werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Tectora hdr Files (LEVL*.HDR)</source>
        <translation>Tectora-hdr-Dateien (LEVL*.HDR)</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>Fehler beim Laden von %1</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Error saving %1. Check that file properties are not set to read-only.</source>
        <translation>Fehler beim Speichern von %1. Prüfen Sie, ob die Datei schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded. Overwrite it?</source>
        <translation>%1 wurde seit dem Laden von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Could not open the help file %1</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>It is no longer there.</source>
        <translation>Sie ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Another file has taken its name.</source>
        <translation>Eine andere Datei hat ihren Namen übernommen.</translation>
    </message>
    <message>
        <source>%1 script</source>
        <translation>%1 Skript</translation>
    </message>
    <message>
        <source>Settings changed there: %1.</source>
        <translation>Dort geänderte Einstellungen: %1.</translation>
    </message>
    <message>
        <source>Bytes that the editor does not show changed there.</source>
        <translation>Dort haben sich Bytes geändert, die der Editor nicht zeigt.</translation>
    </message>
</context>
<context>
    <name>PackColumns</name>
    <message>
        <source>Show &amp;Names</source>
        <translation>&amp;Namen zeigen</translation>
    </message>
    <message>
        <source>Shows the fields&apos; names in the column headers instead of pictures</source>
        <translation>Zeigt in den Spaltenköpfen die Namen der Felder statt Bildern</translation>
    </message>
    <message>
        <source>Show &amp;All Columns</source>
        <translation>&amp;Alle Spalten zeigen</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>&amp;Sort by This Column</source>
        <translation>Nach dieser Spalte s&amp;ortieren</translation>
    </message>
    <message>
        <source>&amp;Hide This Column</source>
        <translation>Diese Spalte &amp;verbergen</translation>
    </message>
</context>
<context>
    <name>PackFilter</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PackFilterField</name>
    <message>
        <source>Filter (Ctrl+F): words of the file name, or key=value as set takes them, such as spell.volcano=on tribes=4</source>
        <translation>Filter (Strg+F): Wörter des Dateinamens oder Schlüssel=Wert wie bei set, etwa spell.volcano=on tribes=4</translation>
    </message>
    <message>
        <source>Filter the levels</source>
        <translation>Levels filtern</translation>
    </message>
</context>
<context>
    <name>PackHeader</name>
    <message>
        <source>Spells</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Huts</source>
        <translation>Hütten</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation>Baumstil</translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation>Stämme</translation>
    </message>
    <message>
        <source>Alliances</source>
        <translation>Bündnisse</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
</context>
<context>
    <name>PackModel</name>
    <message>
        <source>Checking row %1 of %2 of the table…</source>
        <translation>Prüfe Zeile %1 von %2 der Tabelle…</translation>
    </message>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Level</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (passed over %2)</source>
        <translation>%1 (%2 übergangen)</translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which is no file of this pack.</source>
        <translation>Der eingefügte Text nennt „%1“, das keine Datei dieses Pakets ist.</translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which is the name of more than one file of this pack.</source>
        <translation>Der eingefügte Text nennt „%1“, den Namen mehrerer Dateien dieses Pakets.</translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which the filter hides.</source>
        <translation>Der eingefügte Text nennt „%1“, das der Filter ausblendet.</translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot; twice.</source>
        <translation>Der eingefügte Text nennt „%1“ zweimal.</translation>
    </message>
    <message>
        <source>The pasted text has rows of %1 cells, more than the table&apos;s %2 columns.</source>
        <translation>Der eingefügte Text hat Zeilen mit %1 Zellen, mehr als die %2 Spalten der Tabelle.</translation>
    </message>
    <message>
        <source>The pasted text&apos;s column &quot;%1&quot; is no key of this table.</source>
        <translation>Die Spalte „%1“ des eingefügten Texts ist kein Schlüssel dieser Tabelle.</translation>
    </message>
    <message>
        <source>The pasted text names the key &quot;%1&quot; twice.</source>
        <translation>Der eingefügte Text nennt den Schlüssel „%1“ zweimal.</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text has %2 cells, more than the %3 of its first row.</source>
        <translation>Zeile %1 des eingefügten Texts hat %2 Zellen, mehr als die %3 seiner ersten Zeile.</translation>
    </message>
    <message>
        <source>%1 could not be read: there is nothing to fill down from it.</source>
        <translation>%1 konnte nicht gelesen werden: Es gibt nichts, was von dort nach unten gefüllt werden kann.</translation>
    </message>
    <message>
        <source>Fill Down in %1</source>
        <translation>Nach unten füllen in %1</translation>
    </message>
    <message>
        <source>%1 is a link that leads to no header of this folder: nothing is copied from it.</source>
        <translation>%1 ist ein Link, der zu keinem Header dieses Ordners führt: Es wird nichts daraus kopiert.</translation>
    </message>
    <message>
        <source>%1 could not be read: nothing is copied from it.</source>
        <translation>%1 konnte nicht gelesen werden: Es wird nichts daraus kopiert.</translation>
    </message>
    <message>
        <source>Copy settings from %1 in %2</source>
        <translation>Einstellungen von %1 in %2 kopieren</translation>
    </message>
    <message>
        <source>%1: the table is larger than %2 MiB, more than a table of levels holds.</source>
        <translation>%1: Die Tabelle ist größer als %2 MiB, mehr als eine Tabelle von Levels enthält.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; lies outside %4, the pack&apos;s folder.</source>
        <translation>%1: Zeile %2: „%3“ liegt außerhalb von %4, dem Ordner des Pakets.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; leads into a subfolder; the pack holds only the files of its own folder.</source>
        <translation>%1: Zeile %2: „%3“ führt in einen Unterordner; das Paket enthält nur die Dateien seines eigenen Ordners.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is no level of this pack.</source>
        <translation>%1: Zeile %2: „%3“ ist kein Level dieses Pakets.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is the same file as row %4 names.</source>
        <translation>%1: Zeile %2: „%3“ ist dieselbe Datei, die Zeile %4 nennt.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is a level the filter hides.</source>
        <translation>%1: Zeile %2: „%3“ ist ein Level, das der Filter ausblendet.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is a symbolic link, which the pack never writes through; name the file it leads to instead.</source>
        <translation>%1: Zeile %2: „%3“ ist ein symbolischer Link, durch den das Paket nie schreibt; nennen Sie stattdessen die Datei, zu der er führt.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; could not be read (%4), so its settings are not known.</source>
        <translation>%1: Zeile %2: „%3“ konnte nicht gelesen werden (%4), daher sind seine Einstellungen unbekannt.</translation>
    </message>
    <message numerus="yes">
        <source>Apply table %1 to %n level(s)</source>
        <translation>
            <numerusform>Tabelle %1 auf %n Level anwenden</numerusform>
            <numerusform>Tabelle %1 auf %n Level anwenden</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1 of 1 level…</source>
        <translation>Lese %1 von 1 Level…</translation>
    </message>
    <message>
        <source>Reading %1 of %2 levels…</source>
        <translation>Lese %1 von %2 Levels…</translation>
    </message>
    <message>
        <source>Saving %1 of 1 level…</source>
        <translation>Speichere %1 von 1 Level…</translation>
    </message>
    <message>
        <source>Saving %1 of %2 levels…</source>
        <translation>Speichere %1 von %2 Levels…</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1, a link to %2</source>
        <translation>%1, ein Link auf %2</translation>
    </message>
    <message>
        <source>A link to %1 of this folder: its settings are edited in %1&apos;s own row.</source>
        <translation>Ein Link auf %1 dieses Ordners: Seine Einstellungen werden in der eigenen Zeile von %1 bearbeitet.</translation>
    </message>
    <message>
        <source>A link that leads to no file: the pack neither reads nor writes it.</source>
        <translation>Ein Link, der zu keiner Datei führt: Das Paket liest und schreibt ihn nicht.</translation>
    </message>
    <message>
        <source>A link whose target lies outside the folder or is no header of it: the pack neither reads nor writes through it.</source>
        <translation>Ein Link, dessen Ziel außerhalb des Ordners liegt oder kein Header davon ist: Das Paket liest und schreibt nicht durch ihn.</translation>
    </message>
    <message>
        <source>the user&apos;s inotify instances or this program&apos;s open files are used up</source>
        <translation>die inotify-Instanzen des Benutzers oder die offenen Dateien dieses Programms sind aufgebraucht</translation>
    </message>
    <message>
        <source>the user&apos;s inotify watches are used up</source>
        <translation>die inotify-Überwachungen des Benutzers sind aufgebraucht</translation>
    </message>
    <message>
        <source>A link to no header of the folder: not read</source>
        <translation>Ein Link auf keinen Header des Ordners: nicht gelesen</translation>
    </message>
    <message>
        <source>A link to no file: not read</source>
        <translation>Ein Link auf keine Datei: nicht gelesen</translation>
    </message>
    <message>
        <source>It has become a symbolic link since the folder was read, and the pack never writes through a link.</source>
        <translation>Die Datei ist seit dem Lesen des Ordners zu einem symbolischen Link geworden, und das Paket schreibt nie durch einen Link.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 erwartet on oder off</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3</source>
        <translation>%1 erwartet eine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1-Einstellungen</translation>
    </message>
    <message>
        <source>%1 %2 in %3</source>
        <translation>%1 %2 in %3</translation>
    </message>
    <message>
        <source>Paste in %1</source>
        <translation>Einfügen in %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>%1 reparieren</translation>
    </message>
    <message>
        <source>B+R</source>
        <translation>B+R</translation>
    </message>
    <message>
        <source>B+Y</source>
        <translation>B+Ge</translation>
    </message>
    <message>
        <source>B+G</source>
        <translation>B+Gr</translation>
    </message>
    <message>
        <source>R+Y</source>
        <translation>R+Ge</translation>
    </message>
    <message>
        <source>R+G</source>
        <translation>R+Gr</translation>
    </message>
    <message>
        <source>Y+G</source>
        <translation>Ge+Gr</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Trees</source>
        <translation>Bäume</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>PackNames</name>
    <message>
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
</context>
<context>
    <name>PackProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops the work; Escape does the same</source>
        <translation>Bricht die Arbeit ab; Escape tut dasselbe</translation>
    </message>
</context>
<context>
    <name>PackProxy</name>
    <message>
        <source>, open in the level window</source>
        <translation>, im Levelfenster geöffnet</translation>
    </message>
    <message>
        <source>
Open in the level window, which shows and edits the same level</source>
        <translation>
Im Levelfenster geöffnet, das dasselbe Level zeigt und bearbeitet</translation>
    </message>
    <message>
        <source>Cannot be read: </source>
        <translation>Nicht lesbar: </translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>, ungespeichert</translation>
    </message>
    <message>
        <source>
Changed by another program since it was read; saving asks first.</source>
        <translation>
Seit dem Lesen von einem anderen Programm geändert; Speichern fragt zuerst nach.</translation>
    </message>
    <message>
        <source>
Unsaved edits</source>
        <translation>
Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>PackTable</name>
    <message>
        <source>Levels of the folder</source>
        <translation>Levels des Ordners</translation>
    </message>
    <message>
        <source>Landscape %1</source>
        <translation>Landschaft %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PackWindow</name>
    <message>
        <source>Apply &amp;Table…</source>
        <translation>&amp;Tabelle anwenden…</translation>
    </message>
    <message>
        <source>Sets the levels a CSV or JSON table names to its values, as glimmerdeck-hdr apply does</source>
        <translation>Setzt die Levels, die eine CSV- oder JSON-Tabelle nennt, auf deren Werte, wie glimmerdeck-hdr apply</translation>
    </message>
    <message>
        <source>&amp;Export Table…</source>
        <translation>Tabelle &amp;exportieren…</translation>
    </message>
    <message>
        <source>Writes the table as glimmerdeck-hdr show --csv writes it, unsaved edits included</source>
        <translation>Schreibt die Tabelle so, wie glimmerdeck-hdr show --csv sie schreibt, mit ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>Tables (CSV or JSON)|*.csv *.json</source>
        <translation>Tabellen (CSV oder JSON)|*.csv *.json</translation>
    </message>
    <message>
        <source>Nothing was applied.</source>
        <translation>Es wurde nichts angewendet.</translation>
    </message>
    <message>
        <source>The table changes nothing in this pack</source>
        <translation>Die Tabelle ändert nichts in diesem Paket</translation>
    </message>
    <message>
        <source>CSV table|*.csv</source>
        <translation>CSV-Tabelle|*.csv</translation>
    </message>
    <message>
        <source>The table holds the settings as the pack shows them, unsaved edits included. Kept in the pack&apos;s folder, glimmerdeck-hdr apply and Apply Table find its levels.</source>
        <translation>Die Tabelle enthält die Einstellungen so, wie das Paket sie zeigt, mit ungespeicherten Änderungen. Im Ordner des Pakets abgelegt, finden glimmerdeck-hdr apply und „Tabelle anwenden“ ihre Levels.</translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2</source>
        <translation>Die Tabelle konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n level(s) written to %1</source>
        <translation>
            <numerusform>%n Level nach %1 geschrieben</numerusform>
            <numerusform>%n Level nach %1 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) left out, links or files that could not be read</source>
        <translation>
            <numerusform>%n Zeile ausgelassen, Links oder unlesbare Dateien</numerusform>
            <numerusform>%n Zeilen ausgelassen, Links oder unlesbare Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo passed over settings changed since in the level window or by another program: %1</source>
        <translation>Rückgängig hat Einstellungen übergangen, die seitdem im Levelfenster oder von einem anderen Programm geändert wurden: %1</translation>
    </message>
    <message>
        <source>Redo passed over settings changed since in the level window or by another program: %1</source>
        <translation>Wiederherstellen hat Einstellungen übergangen, die seitdem im Levelfenster oder von einem anderen Programm geändert wurden: %1</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>Reads every level without unsaved edits again, and the folder&apos;s new files</source>
        <translation>Liest jedes Level ohne ungespeicherte Änderungen neu ein, dazu die neuen Dateien des Ordners</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: no folder is open</source>
        <translation>Öffnen von %1 wurde abgebrochen: Kein Ordner ist geöffnet</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
    <message>
        <source>read-only links: %1</source>
        <translation>schreibgeschützte Links: %1</translation>
    </message>
    <message>
        <source>Cannot list %1: %2. </source>
        <translation>%1 kann nicht gelistet werden: %2. </translation>
    </message>
    <message>
        <source>The folder is not being followed (%1): it is looked at every %2 s. </source>
        <translation>Der Ordner wird nicht überwacht (%1): Er wird alle %2 s geprüft. </translation>
    </message>
    <message>
        <source>Undo passed over levels whose files are gone or cannot be read: %1</source>
        <translation>Rückgängig hat Levels übergangen, deren Dateien fehlen oder nicht lesbar sind: %1</translation>
    </message>
    <message>
        <source>Redo passed over levels whose files are gone or cannot be read: %1</source>
        <translation>Wiederherstellen hat Levels übergangen, deren Dateien fehlen oder nicht lesbar sind: %1</translation>
    </message>
    <message>
        <source>0-9, a-z</source>
        <translation>0-9, a-z</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>Fill &amp;Down</source>
        <translation>Nach &amp;unten füllen</translation>
    </message>
    <message>
        <source>Copies the top selected cell of each column into the selected cells below it</source>
        <translation>Kopiert die oberste ausgewählte Zelle jeder Spalte in die ausgewählten Zellen darunter</translation>
    </message>
    <message>
        <source>Copy with &amp;Names</source>
        <translation>Mit &amp;Namen kopieren</translation>
    </message>
    <message>
        <source>Copies the selected values with a first row of keys and a first column of file names, which a paste puts back by key and name</source>
        <translation>Kopiert die ausgewählten Werte mit einer ersten Zeile aus Schlüsseln und einer ersten Spalte aus Dateinamen, die ein Einfügen nach Schlüssel und Name zurückschreibt</translation>
    </message>
    <message>
        <source>Copy &amp;Settings From…</source>
        <translation>Einstellungen &amp;übernehmen von…</translation>
    </message>
    <message>
        <source>Copies chosen settings of one level into the selected levels</source>
        <translation>Kopiert gewählte Einstellungen eines Levels in die ausgewählten Levels</translation>
    </message>
    <message>
        <source>Nothing was filled.</source>
        <translation>Es wurde nichts gefüllt.</translation>
    </message>
    <message>
        <source>Fill Down: the cells below already hold the values above them</source>
        <translation>Nach unten füllen: Die Zellen darunter enthalten schon die Werte darüber</translation>
    </message>
    <message>
        <source>%1 has left the folder: nothing was copied.</source>
        <translation>%1 hat den Ordner verlassen: Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Copy Settings From: the selected levels hold those settings already</source>
        <translation>Einstellungen übernehmen: Die ausgewählten Levels haben diese Einstellungen schon</translation>
    </message>
    <message>
        <source>%1 is not opened: the link leads to no header of this folder, and the level window would write through it.</source>
        <translation>%1 wird nicht geöffnet: Der Link führt zu keinem Header dieses Ordners, und das Levelfenster würde durch ihn schreiben.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were changed by another program since they were read. Overwrite them?</source>
        <translation>
            <numerusform>%n Datei wurde seit dem Lesen von einem anderen Programm geändert. Überschreiben?</numerusform>
            <numerusform>%n Dateien wurden seit dem Lesen von einem anderen Programm geändert. Überschreiben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be saved:</source>
        <translation>
            <numerusform>%n Datei konnte nicht gespeichert werden:</numerusform>
            <numerusform>%n Dateien konnten nicht gespeichert werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving was cancelled: %n file(s) saved</source>
        <translation>
            <numerusform>Speichern wurde abgebrochen: %n Datei gespeichert</numerusform>
            <numerusform>Speichern wurde abgebrochen: %n Dateien gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>; the other levels keep their unsaved edits</source>
        <translation>; die anderen Levels behalten ihre ungespeicherten Änderungen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) saved</source>
        <translation>
            <numerusform>%n Datei gespeichert</numerusform>
            <numerusform>%n Dateien gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1 in %2?</source>
        <translation>Änderungen an %1 in %2 speichern?</translation>
    </message>
    <message>
        <source>Could not open the help file %1</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;Filter Levels</source>
        <translation>Levels &amp;filtern</translation>
    </message>
    <message>
        <source>Shows only the levels whose names or settings match what is typed</source>
        <translation>Zeigt nur die Levels, deren Namen oder Einstellungen zur Eingabe passen</translation>
    </message>
    <message>
        <source>The filter is unchanged: %1</source>
        <translation>Der Filter ist unverändert: %1</translation>
    </message>
    <message>
        <source>Glimmerdeck pack</source>
        <translation>Glimmerdeck-Paket</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>&amp;Alle speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Set &amp;on</source>
        <translation>Auf &amp;on setzen</translation>
    </message>
    <message>
        <source>Set o&amp;ff</source>
        <translation>Auf o&amp;ff setzen</translation>
    </message>
    <message>
        <source>Set &amp;to…</source>
        <translation>Set&amp;zen auf…</translation>
    </message>
    <message>
        <source>R&amp;epair</source>
        <translation>Re&amp;parieren</translation>
    </message>
    <message>
        <source>Makes the repairs the level window makes when it loads a file</source>
        <translation>Führt die Reparaturen aus, die das Levelfenster beim Laden einer Datei ausführt</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Sort by This Column</source>
        <translation>Nach dieser Spalte s&amp;ortieren</translation>
    </message>
    <message>
        <source>Sorts the rows by the current cell&apos;s column; again, the other way round</source>
        <translation>Sortiert die Zeilen nach der Spalte der aktuellen Zelle; erneut in umgekehrter Richtung</translation>
    </message>
    <message>
        <source>%1 with unsaved edits</source>
        <translation>%1 mit ungespeicherten Änderungen</translation>
    </message>
    <message>
        <source>%1 that cannot be read</source>
        <translation>%1 nicht lesbar</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Space turns the selected flags on or off</source>
        <translation>Die Leertaste schaltet die ausgewählten Schalter an oder aus</translation>
    </message>
    <message>
        <source>%1 in %2 (%3):</source>
        <translation>%1 in %2 (%3):</translation>
    </message>
    <message>
        <source>Nothing to repair in the selected levels</source>
        <translation>In den ausgewählten Levels gibt es nichts zu reparieren</translation>
    </message>
    <message>
        <source>The pasted text has %1 rows of up to %2 values, more than the table holds from the selected cell. Nothing was pasted.</source>
        <translation>Der eingefügte Text hat %1 Zeilen mit bis zu %2 Werten, mehr als die Tabelle ab der ausgewählten Zelle fasst. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>%1 has unsaved edits in the pack. Save them before opening it?</source>
        <translation>%1 hat ungespeicherte Änderungen im Paket. Vor dem Öffnen speichern?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>

Overwrite writes the settings changed here; the other program&apos;s other changes are kept.</source>
        <translation>

Überschreiben schreibt die hier geänderten Einstellungen; die übrigen Änderungen des anderen Programms bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>%1: no file name</source>
        <translation>%1: kein Dateiname</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds a NUL byte, which no file name can</source>
        <translation>%1: „%2“ enthält ein NUL-Byte, das kein Dateiname enthalten kann</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no level header (LEVL*.HDR); apply writes only those, unless given --any-file</source>
        <translation>%1: „%2“ ist kein Level-Header (LEVL*.HDR); apply schreibt nur solche, außer mit --any-file</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is in row %3 already</source>
        <translation>%1: „%2“ steht schon in Zeile %3</translation>
    </message>
    <message>
        <source>row %1: a quoted cell is not closed</source>
        <translation>Zeile %1: Eine Zelle in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>row %1, column %2: text after the closing quote</source>
        <translation>Zeile %1, Spalte %2: Text nach dem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>row 1: no header line (file, then the keys)</source>
        <translation>Zeile 1: keine Kopfzeile (file, dann die Schlüssel)</translation>
    </message>
    <message>
        <source>row 1, column %1</source>
        <translation>Zeile 1, Spalte %1</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is column %3 already</source>
        <translation>%1: „%2“ ist schon Spalte %3</translation>
    </message>
    <message>
        <source>row 1: no column &quot;file&quot;</source>
        <translation>Zeile 1: keine Spalte „file“</translation>
    </message>
    <message>
        <source>row %1: %2 cells, but the header line has %3</source>
        <translation>Zeile %1: %2 Zellen, aber die Kopfzeile hat %3</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>row %1, column file</source>
        <translation>Zeile %1, Spalte file</translation>
    </message>
    <message>
        <source>%1 takes true or false, not %2</source>
        <translation>%1 erwartet true oder false, nicht %2</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not %4</source>
        <translation>%1 erwartet eine Zahl von %2 bis %3, nicht %4</translation>
    </message>
    <message>
        <source>\u%1 stands for no byte of a name (\udc80 to \udcff do)</source>
        <translation>\u%1 steht für kein Byte eines Namens (\udc80 bis \udcff schon)</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>kein JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>row %1, key %2: given twice in one object</source>
        <translation>Zeile %1, Schlüssel %2: zweimal in einem Objekt angegeben</translation>
    </message>
    <message>
        <source>row %1: not an object with a &quot;file&quot; name</source>
        <translation>Zeile %1: kein Objekt mit einem Namen „file“</translation>
    </message>
    <message>
        <source>row %1, key fields: not an object of keys and values</source>
        <translation>Zeile %1, Schlüssel fields: kein Objekt aus Schlüsseln und Werten</translation>
    </message>
    <message>
        <source>row %1, key %2: </source>
        <translation>Zeile %1, Schlüssel %2: </translation>
    </message>
    <message>
        <source>the same key as &quot;%1&quot;, given already</source>
        <translation>derselbe Schlüssel wie „%1“, schon angegeben</translation>
    </message>
    <message>
        <source>row %1, key file</source>
        <translation>Zeile %1, Schlüssel file</translation>
    </message>
    <message>
        <source>%1 is %2 here, and the table&apos;s %3 is outside %4 to %5; nothing written</source>
        <translation>%1 ist hier %2, und %3 der Tabelle liegt außerhalb von %4 bis %5; nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Tectora</source>
        <translation>Tectora</translation>
    </message>
    <message>
        <source>Standing figure</source>
        <translation>Stehende Figur</translation>
    </message>
    <message>
        <source>Allies</source>
        <translation>Bündnisse</translation>
    </message>
    <message>
        <source>Spells</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Huts</source>
        <translation>Hütten</translation>
    </message>
    <message>
        <source>Tribes available to level</source>
        <translation>Stämme im Level</translation>
    </message>
    <message>
        <source>Script Filenames (cpscr???.dat)</source>
        <translation>Skriptdateien (cpscr???.dat)</translation>
    </message>
    <message>
        <source>NEXT LANDSCAPE</source>
        <translation>NÄCHSTE LANDSCHAFT</translation>
    </message>
    <message>
        <source>Change colour scheme</source>
        <translation>Farbschema wechseln</translation>
    </message>
    <message>
        <source>   NEXT   TREE STYLE</source>
        <translation>   NÄCHSTER   BAUMSTIL</translation>
    </message>
    <message>
        <source>Landscape preview</source>
        <translation>Landschaftsvorschau</translation>
    </message>
    <message>
        <source>Tree style preview</source>
        <translation>Baumstilvorschau</translation>
    </message>
    <message>
        <source>PREVIOUS LANDSCAPE</source>
        <translation>VORIGE LANDSCHAFT</translation>
    </message>
    <message>
        <source>PREVIOUS TREE STYLE</source>
        <translation>VORIGER BAUMSTIL</translation>
    </message>
    <message>
        <source>Landscape scheme</source>
        <translation>Landschaftsschema</translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation>Baumstil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Viriri</source>
        <translation>Viriri</translation>
    </message>
    <message>
        <source>Rezezuv</source>
        <translation>Rezezuv</translation>
    </message>
    <message>
        <source>Vuziv</source>
        <translation>Vuziv</translation>
    </message>
    <message>
        <source>   Viriri          Rezezuv         Vuziv</source>
        <translation>   Viriri          Rezezuv         Vuziv</translation>
    </message>
    <message>
        <source>Script number of Viriri</source>
        <translation>Skriptnummer von Viriri</translation>
    </message>
    <message>
        <source>Script number of Rezezuv</source>
        <translation>Skriptnummer von Rezezuv</translation>
    </message>
    <message>
        <source>Script number of Vuziv</source>
        <translation>Skriptnummer von Vuziv</translation>
    </message>
</context>
</TS>
