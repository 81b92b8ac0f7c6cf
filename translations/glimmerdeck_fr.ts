<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Save changes to %1?</source>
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
</context>
</TS>
