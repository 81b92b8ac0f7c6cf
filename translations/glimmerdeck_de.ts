<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tectora Glimmerdeck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tectora Glimmerdeck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits Tectora Level Header files to play games with different combinations of spells, huts, allies, available tribes, tree styles and landscapes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIT License, no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact: see the help file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellText</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CopyFromDialog</name>
    <message>
        <source>&amp;Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Huts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fog and god</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ree style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tribes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alliances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Settings From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings to copy into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys or patterns of keys, separated by commas, as glimmerdeck-hdr set --from -k takes them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the settings to copy, or type their keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no level to copy from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>%1 (passed over %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tribe(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 script %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorModel</name>
    <message>
        <source>%1 is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Blast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypnotise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firestorm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghost Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landbridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magical Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guard Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spy training hut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warrior hut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firewarrior Hut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boat Hut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balloon Hut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue + Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue + Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue + Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red + Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red + Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow + Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viriri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezezuv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuziv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>-s takes KEY=VALUE, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key matches &quot;%1&quot;; &quot;glimmerdeck-hdr fields&quot; lists the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; the pattern &quot;%2*&quot; matches every key of the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; &quot;glimmerdeck-hdr fields&quot; lists the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; did you mean %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes on or off, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4: the window shows one tribe and stores %5 when it loads the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: byte %2 bit 0x%3 is on but byte %4 bit 0x%5 is off; the window shows it on, and when it loads the file while the box is not ticked (as in a new window) it sets both bits on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: byte %2 bit 0x%3 is off but byte %4 bit 0x%5 is on; the window shows it off, and when it loads the file while the box is ticked (by the level shown before) it sets both bits off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, above %3: the window shows it as &quot;%4&quot; with the picture of scheme 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, above %3: the window shows the picture of style 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderFile</name>
    <message>
        <source>Another program kept the file locked, and waiting for it ran out of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not followed here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Glimmerdeck Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tectora Glimmerdeck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Spells (Cannot be saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloodlust (Cannot be saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teleport (Cannot be saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armageddon (Cannot be saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimmerdeck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taking part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not taking part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown only; guest spells are not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tectora hdr Files (LEVL*.HDR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving %1. Check that file properties are not set to read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the help file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>It is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file has taken its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings changed there: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes that the editor does not show changed there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackColumns</name>
    <message>
        <source>Show &amp;Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the fields&apos; names in the column headers instead of pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort by This Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide This Column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackFilter</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackFilterField</name>
    <message>
        <source>Filter (Ctrl+F): words of the file name, or key=value as set takes them, such as spell.volcano=on tribes=4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackHeader</name>
    <message>
        <source>Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alliances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackModel</name>
    <message>
        <source>Checking row %1 of %2 of the table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (passed over %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which is no file of this pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which is the name of more than one file of this pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which the filter hides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot; twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text has rows of %1 cells, more than the table&apos;s %2 columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text&apos;s column &quot;%1&quot; is no key of this table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text names the key &quot;%1&quot; twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of the pasted text has %2 cells, more than the %3 of its first row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: there is nothing to fill down from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Down in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link that leads to no header of this folder: nothing is copied from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: nothing is copied from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy settings from %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the table is larger than %2 MiB, more than a table of levels holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; lies outside %4, the pack&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; leads into a subfolder; the pack holds only the files of its own folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is no level of this pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is the same file as row %4 names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is a level the filter hides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is a symbolic link, which the pack never writes through; name the file it leads to instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; could not be read (%4), so its settings are not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Apply table %1 to %n level(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1 of 1 level…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 of %2 levels…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 of 1 level…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 of %2 levels…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a link to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link to %1 of this folder: its settings are edited in %1&apos;s own row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link that leads to no file: the pack neither reads nor writes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link whose target lies outside the folder or is no header of it: the pack neither reads nor writes through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user&apos;s inotify instances or this program&apos;s open files are used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user&apos;s inotify watches are used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link to no header of the folder: not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link to no file: not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has become a symbolic link since the folder was read, and the pack never writes through a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackNames</name>
    <message>
        <source>File names</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the work; Escape does the same</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackProxy</name>
    <message>
        <source>, open in the level window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Open in the level window, which shows and edits the same level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Changed by another program since it was read; saving asks first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Unsaved edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackTable</name>
    <message>
        <source>Levels of the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackWindow</name>
    <message>
        <source>Apply &amp;Table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the levels a CSV or JSON table names to its values, as glimmerdeck-hdr apply does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the table as glimmerdeck-hdr show --csv writes it, unsaved edits included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables (CSV or JSON)|*.csv *.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table changes nothing in this pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table holds the settings as the pack shows them, unsaved edits included. Kept in the pack&apos;s folder, glimmerdeck-hdr apply and Apply Table find its levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n level(s) written to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) left out, links or files that could not be read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Undo passed over settings changed since in the level window or by another program: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo passed over settings changed since in the level window or by another program: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads every level without unsaved edits again, and the folder&apos;s new files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: no folder is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read-only links: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list %1: %2. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is not being followed (%1): it is looked at every %2 s. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo passed over levels whose files are gone or cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo passed over levels whose files are gone or cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-9, a-z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the top selected cell of each column into the selected cells below it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with &amp;Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the selected values with a first row of keys and a first column of file names, which a paste puts back by key and name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Settings From…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies chosen settings of one level into the selected levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was filled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Down: the cells below already hold the values above them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has left the folder: nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Settings From: the selected levels hold those settings already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not opened: the link leads to no header of this folder, and the level window would write through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were changed by another program since they were read. Overwrite them?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be saved:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving was cancelled: %n file(s) saved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; the other levels keep their unsaved edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) saved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1 in %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the help file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the levels whose names or settings match what is typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filter is unchanged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimmerdeck pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set o&amp;ff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the repairs the level window makes when it loads a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort by This Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorts the rows by the current cell&apos;s column; again, the other way round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with unsaved edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space turns the selected flags on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 (%3):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to repair in the selected levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text has %1 rows of up to %2 values, more than the table holds from the selected cell. Nothing was pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has unsaved edits in the pack. Save them before opening it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Overwrite writes the settings changed here; the other program&apos;s other changes are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>%1: no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds a NUL byte, which no file name can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no level header (LEVL*.HDR); apply writes only those, unless given --any-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is in row %3 already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: a quoted cell is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2: text after the closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row 1: no header line (file, then the keys)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row 1, column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is column %3 already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row 1: no column &quot;file&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: %2 cells, but the header line has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes true or false, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\u%1 stands for no byte of a name (\udc80 to \udcff do)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, key %2: given twice in one object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: not an object with a &quot;file&quot; name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, key fields: not an object of keys and values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, key %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same key as &quot;%1&quot;, given already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, key file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 here, and the table&apos;s %3 is outside %4 to %5; nothing written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tribes available to level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Filenames (cpscr???.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT LANDSCAPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change colour scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   NEXT   TREE STYLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree style preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREVIOUS LANDSCAPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREVIOUS TREE STYLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viriri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezezuv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuziv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Viriri          Rezezuv         Vuziv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script number of Viriri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script number of Rezezuv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script number of Vuziv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
