<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Tectora Glimmerdeck</source>
        <translation>À propos de Tectora Glimmerdeck</translation>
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
        <translation>Modifie les en-têtes de niveau de Tectora pour jouer avec d'autres combinaisons de sorts, huttes, alliés, tribus disponibles, styles d'arbres et paysages.</translation>
    </message>
    <message>
        <source>MIT License, no warranty.</source>
        <translation>Licence MIT, sans garantie.</translation>
    </message>
    <message>
        <source>Contact: see the help file</source>
        <translation>Contact : voir le fichier d'aide</translation>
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
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CopyFromDialog</name>
    <message>
        <source>&amp;Spells</source>
        <translation>&amp;Sorts</translation>
    </message>
    <message>
        <source>&amp;Huts</source>
        <translation>&amp;Huttes</translation>
    </message>
    <message>
        <source>&amp;Fog and god</source>
        <translation>&amp;Brume et dieu</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paysage</translation>
    </message>
    <message>
        <source>T&amp;ree style</source>
        <translation>St&amp;yle d'arbres</translation>
    </message>
    <message>
        <source>&amp;Tribes</source>
        <translation>&amp;Tribus</translation>
    </message>
    <message>
        <source>&amp;Alliances</source>
        <translation>&amp;Alliances</translation>
    </message>
    <message>
        <source>Scr&amp;ipts</source>
        <translation>Sc&amp;ripts</translation>
    </message>
    <message>
        <source>Copy Settings From</source>
        <translation>Copier les réglages de</translation>
    </message>
    <message>
        <source>&amp;Copy from:</source>
        <translation>Copier &amp;depuis :</translation>
    </message>
    <message>
        <source>Settings to copy into %1</source>
        <translation>Réglages à copier dans %1</translation>
    </message>
    <message>
        <source>Keys or patterns of keys, separated by commas, as glimmerdeck-hdr set --from -k takes them</source>
        <translation>Clés ou motifs de clés, séparés par des virgules, comme glimmerdeck-hdr set --from -k les prend</translation>
    </message>
    <message>
        <source>&amp;More keys:</source>
        <translation>Autres &amp;clés :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Tick the settings to copy, or type their keys.</source>
        <translation>Cochez les réglages à copier, ou tapez leurs clés.</translation>
    </message>
    <message>
        <source>There is no level to copy from.</source>
        <translation>Il n'y a aucun niveau d'où copier.</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>%1 (passed over %2)</source>
        <translation>%1 (ignoré : %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n tribe(s)</source>
        <translation>
            <numerusform>%n tribu</numerusform>
            <numerusform>%n tribus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 disponible</translation>
    </message>
    <message>
        <source>%1 unavailable</source>
        <translation>%1 indisponible</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 : non</translation>
    </message>
    <message>
        <source>%1 script %2</source>
        <translation>%1 : script %2</translation>
    </message>
</context>
<context>
    <name>EditorModel</name>
    <message>
        <source>%1 is ON</source>
        <translation>%1 : OUI</translation>
    </message>
    <message>
        <source>%1 is OFF</source>
        <translation>%1 : NON</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Blast</source>
        <translation>Souffle</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Foudre</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornade</translation>
    </message>
    <message>
        <source>Swarm</source>
        <translation>Essaim</translation>
    </message>
    <message>
        <source>Invisibility</source>
        <translation>Invisibilité</translation>
    </message>
    <message>
        <source>Hypnotise</source>
        <translation>Hypnose</translation>
    </message>
    <message>
        <source>Firestorm</source>
        <translation>Pluie de feu</translation>
    </message>
    <message>
        <source>Ghost Army</source>
        <translation>Armée fantôme</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Marais</translation>
    </message>
    <message>
        <source>Landbridge</source>
        <translation>Pont de terre</translation>
    </message>
    <message>
        <source>Angle of death</source>
        <translation>Ange de la mort</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Séisme</translation>
    </message>
    <message>
        <source>Flatten</source>
        <translation>Nivellement</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Volcan</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Magical Shield</source>
        <translation>Bouclier magique</translation>
    </message>
    <message>
        <source>Hut</source>
        <translation>Hutte</translation>
    </message>
    <message>
        <source>Guard Tower</source>
        <translation>Tour de garde</translation>
    </message>
    <message>
        <source>Temple</source>
        <translation>Temple</translation>
    </message>
    <message>
        <source>Spy training hut</source>
        <translation>Hutte d'espions</translation>
    </message>
    <message>
        <source>Warrior hut</source>
        <translation>Hutte de guerriers</translation>
    </message>
    <message>
        <source>Firewarrior Hut</source>
        <translation>Hutte de guerriers de feu</translation>
    </message>
    <message>
        <source>Boat Hut</source>
        <translation>Hutte à bateaux</translation>
    </message>
    <message>
        <source>Balloon Hut</source>
        <translation>Hutte à ballons</translation>
    </message>
    <message>
        <source>FOG</source>
        <translation>BRUME</translation>
    </message>
    <message>
        <source>GOD</source>
        <translation>DIEU</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation>Style d'arbres</translation>
    </message>
    <message>
        <source>Blue + Red</source>
        <translation>Bleu + Rouge</translation>
    </message>
    <message>
        <source>Blue + Yellow</source>
        <translation>Bleu + Jaune</translation>
    </message>
    <message>
        <source>Blue + Green</source>
        <translation>Bleu + Vert</translation>
    </message>
    <message>
        <source>Red + Yellow</source>
        <translation>Rouge + Jaune</translation>
    </message>
    <message>
        <source>Red + Green</source>
        <translation>Rouge + Vert</translation>
    </message>
    <message>
        <source>Yellow + Green</source>
        <translation>Jaune + Vert</translation>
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
        <translation>Tribus</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>-s takes KEY=VALUE, not &quot;%1&quot;</source>
        <translation>-s prend KEY=VALUE, pas « %1 »</translation>
    </message>
    <message>
        <source>no key matches &quot;%1&quot;; &quot;glimmerdeck-hdr fields&quot; lists the keys</source>
        <translation>aucune clé ne correspond à « %1 » ; « glimmerdeck-hdr fields » liste les clés</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; the pattern &quot;%2*&quot; matches every key of the group</source>
        <translation>pas de clé « %1 » ; le motif « %2* » correspond à toutes les clés du groupe</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; &quot;glimmerdeck-hdr fields&quot; lists the keys</source>
        <translation>pas de clé « %1 » ; « glimmerdeck-hdr fields » liste les clés</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot;; did you mean %2?</source>
        <translation>pas de clé « %1 » ; vouliez-vous dire %2 ?</translation>
    </message>
    <message>
        <source>%1 takes on or off, not &quot;%2&quot;</source>
        <translation>%1 prend on ou off, pas « %2 »</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 prend un nombre de %2 à %3, pas « %4 »</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4: the window shows one tribe and stores %5 when it loads the file</source>
        <translation>%1 vaut %2, hors de %3 à %4 : la fenêtre affiche une tribu et enregistre %5 quand elle charge le fichier</translation>
    </message>
    <message>
        <source>%1: byte %2 bit 0x%3 is on but byte %4 bit 0x%5 is off; the window shows it on, and when it loads the file while the box is not ticked (as in a new window) it sets both bits on</source>
        <translation>%1 : l'octet %2 bit 0x%3 est à on mais l'octet %4 bit 0x%5 est à off ; la fenêtre l'affiche activé, et quand elle charge le fichier alors que la case n'est pas cochée (comme dans une nouvelle fenêtre), elle met les deux bits à on</translation>
    </message>
    <message>
        <source>%1: byte %2 bit 0x%3 is off but byte %4 bit 0x%5 is on; the window shows it off, and when it loads the file while the box is ticked (by the level shown before) it sets both bits off</source>
        <translation>%1 : l'octet %2 bit 0x%3 est à off mais l'octet %4 bit 0x%5 est à on ; la fenêtre l'affiche désactivé, et quand elle charge le fichier alors que la case est cochée (par le niveau affiché avant), elle met les deux bits à off</translation>
    </message>
    <message>
        <source>%1 is %2, above %3: the window shows it as &quot;%4&quot; with the picture of scheme 0</source>
        <translation>%1 vaut %2, au-delà de %3 : la fenêtre l'affiche comme « %4 » avec l'image du schéma 0</translation>
    </message>
    <message>
        <source>%1 is %2, above %3: the window shows the picture of style 0</source>
        <translation>%1 vaut %2, au-delà de %3 : la fenêtre affiche l'image du style 0</translation>
    </message>
</context>
<context>
    <name>HeaderFile</name>
    <message>
        <source>Another program kept the file locked, and waiting for it ran out of time</source>
        <translation>Un autre programme gardait le fichier verrouillé, et le délai d'attente est écoulé</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not followed here</source>
        <translation>C'est un lien symbolique, qui n'est pas suivi ici</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Glimmerdeck Help</source>
        <translation>Aide de Glimmerdeck</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Tectora Glimmerdeck</source>
        <translation>Tectora Glimmerdeck</translation>
    </message>
    <message>
        <source>Guest Spells (Cannot be saved)</source>
        <translation>Sorts invités (non enregistrables)</translation>
    </message>
    <message>
        <source>Bloodlust (Cannot be saved)</source>
        <translation>Soif de sang (non enregistrable)</translation>
    </message>
    <message>
        <source>Teleport (Cannot be saved)</source>
        <translation>Téléportation (non enregistrable)</translation>
    </message>
    <message>
        <source>Armageddon (Cannot be saved)</source>
        <translation>Armageddon (non enregistrable)</translation>
    </message>
    <message>
        <source>Glimmerdeck</source>
        <translation>Glimmerdeck</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>Ouvrir un &amp;dossier…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>indisponible</translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <translation>Schéma %1</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>taking part</source>
        <translation>participe</translation>
    </message>
    <message>
        <source>not taking part</source>
        <translation>ne participe pas</translation>
    </message>
    <message>
        <source>Shown only; guest spells are not saved</source>
        <translation>Affiché seulement ; les sorts invités ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>Tectora hdr Files (LEVL*.HDR)</source>
        <translation>Fichiers hdr de Tectora (LEVL*.HDR)</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>Erreur au chargement de %1</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Error saving %1. Check that file properties are not set to read-only.</source>
        <translation>Erreur à l'enregistrement de %1. Vérifiez que le fichier n'est pas en lecture seule.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded. Overwrite it?</source>
        <translation>%1 a été modifié par un autre programme depuis son chargement. L'écraser ?</translation>
    </message>
    <message>
        <source>Could not open the help file %1</source>
        <translation>Impossible d'ouvrir le fichier d'aide %1</translation>
    </message>
</context>
<context>
    <name>OpenFile</name>
    <message>
        <source>It is no longer there.</source>
        <translation>Il n'existe plus.</translation>
    </message>
    <message>
        <source>Another file has taken its name.</source>
        <translation>Un autre fichier a pris son nom.</translation>
    </message>
    <message>
        <source>%1 script</source>
        <translation>script de %1</translation>
    </message>
    <message>
        <source>Settings changed there: %1.</source>
        <translation>Réglages modifiés dans le fichier : %1.</translation>
    </message>
    <message>
        <source>Bytes that the editor does not show changed there.</source>
        <translation>Des octets que l'éditeur n'affiche pas y ont changé.</translation>
    </message>
</context>
<context>
    <name>PackColumns</name>
    <message>
        <source>Show &amp;Names</source>
        <translation>Afficher les &amp;noms</translation>
    </message>
    <message>
        <source>Shows the fields&apos; names in the column headers instead of pictures</source>
        <translation>Affiche les noms des champs dans les en-têtes de colonne au lieu des images</translation>
    </message>
    <message>
        <source>Show &amp;All Columns</source>
        <translation>&amp;Afficher toutes les colonnes</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>&amp;Sort by This Column</source>
        <translation>&amp;Trier selon cette colonne</translation>
    </message>
    <message>
        <source>&amp;Hide This Column</source>
        <translation>&amp;Masquer cette colonne</translation>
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
        <translation>Filtre (Ctrl+F) : mots du nom de fichier, ou clé=valeur comme set les prend, par exemple spell.volcano=on tribes=4</translation>
    </message>
    <message>
        <source>Filter the levels</source>
        <translation>Filtrer les niveaux</translation>
    </message>
</context>
<context>
    <name>PackHeader</name>
    <message>
        <source>Spells</source>
        <translation>Sorts</translation>
    </message>
    <message>
        <source>Huts</source>
        <translation>Huttes</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation>Style d'arbres</translation>
    </message>
    <message>
        <source>Tribes</source>
        <translation>Tribus</translation>
    </message>
    <message>
        <source>Alliances</source>
        <translation>Alliances</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
</context>
<context>
    <name>PackModel</name>
    <message>
        <source>Checking row %1 of %2 of the table…</source>
        <translation>Vérification de la ligne %1 sur %2 du tableau…</translation>
    </message>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (passed over %2)</source>
        <translation>%1 (ignoré : %2)</translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which is no file of this pack.</source>
        <translation>Le texte collé nomme « %1 », qui n'est aucun fichier de ce pack.</translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which is the name of more than one file of this pack.</source>
        <translation>Le texte collé nomme « %1 », qui est le nom de plusieurs fichiers de ce pack.</translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot;, which the filter hides.</source>
        <translation>Le texte collé nomme « %1 », que le filtre masque.</translation>
    </message>
    <message>
        <source>The pasted text names &quot;%1&quot; twice.</source>
        <translation>Le texte collé nomme « %1 » deux fois.</translation>
    </message>
    <message>
        <source>The pasted text has rows of %1 cells, more than the table&apos;s %2 columns.</source>
        <translation>Le texte collé a des lignes de %1 cellules, plus que les %2 colonnes du tableau.</translation>
    </message>
    <message>
        <source>The pasted text&apos;s column &quot;%1&quot; is no key of this table.</source>
        <translation>La colonne « %1 » du texte collé n'est aucune clé de ce tableau.</translation>
    </message>
    <message>
        <source>The pasted text names the key &quot;%1&quot; twice.</source>
        <translation>Le texte collé nomme la clé « %1 » deux fois.</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text has %2 cells, more than the %3 of its first row.</source>
        <translation>La ligne %1 du texte collé a %2 cellules, plus que les %3 de sa première ligne.</translation>
    </message>
    <message>
        <source>%1 could not be read: there is nothing to fill down from it.</source>
        <translation>%1 n'a pas pu être lu : rien à recopier vers le bas depuis lui.</translation>
    </message>
    <message>
        <source>Fill Down in %1</source>
        <translation>Recopier vers le bas dans %1</translation>
    </message>
    <message>
        <source>%1 is a link that leads to no header of this folder: nothing is copied from it.</source>
        <translation>%1 est un lien qui ne mène à aucun en-tête de ce dossier : rien n'en est copié.</translation>
    </message>
    <message>
        <source>%1 could not be read: nothing is copied from it.</source>
        <translation>%1 n'a pas pu être lu : rien n'en est copié.</translation>
    </message>
    <message>
        <source>Copy settings from %1 in %2</source>
        <translation>Copier les réglages de %1 dans %2</translation>
    </message>
    <message>
        <source>%1: the table is larger than %2 MiB, more than a table of levels holds.</source>
        <translation>%1 : le tableau dépasse %2 Mio, plus qu'un tableau de niveaux n'en contient.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; lies outside %4, the pack&apos;s folder.</source>
        <translation>%1 : ligne %2 : « %3 » est hors de %4, le dossier du pack.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; leads into a subfolder; the pack holds only the files of its own folder.</source>
        <translation>%1 : ligne %2 : « %3 » mène dans un sous-dossier ; le pack ne contient que les fichiers de son propre dossier.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is no level of this pack.</source>
        <translation>%1 : ligne %2 : « %3 » n'est aucun niveau de ce pack.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is the same file as row %4 names.</source>
        <translation>%1 : ligne %2 : « %3 » est le même fichier que celui de la ligne %4.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is a level the filter hides.</source>
        <translation>%1 : ligne %2 : « %3 » est un niveau que le filtre masque.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; is a symbolic link, which the pack never writes through; name the file it leads to instead.</source>
        <translation>%1 : ligne %2 : « %3 » est un lien symbolique, à travers lequel le pack n'écrit jamais ; nommez plutôt le fichier vers lequel il mène.</translation>
    </message>
    <message>
        <source>%1: row %2: &quot;%3&quot; could not be read (%4), so its settings are not known.</source>
        <translation>%1 : ligne %2 : « %3 » n'a pas pu être lu (%4), ses réglages ne sont donc pas connus.</translation>
    </message>
    <message numerus="yes">
        <source>Apply table %1 to %n level(s)</source>
        <translation>
            <numerusform>Appliquer le tableau %1 à %n niveau</numerusform>
            <numerusform>Appliquer le tableau %1 à %n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1 of 1 level…</source>
        <translation>Lecture de %1 sur 1 niveau…</translation>
    </message>
    <message>
        <source>Reading %1 of %2 levels…</source>
        <translation>Lecture de %1 sur %2 niveaux…</translation>
    </message>
    <message>
        <source>Saving %1 of 1 level…</source>
        <translation>Enregistrement de %1 sur 1 niveau…</translation>
    </message>
    <message>
        <source>Saving %1 of %2 levels…</source>
        <translation>Enregistrement de %1 sur %2 niveaux…</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1, a link to %2</source>
        <translation>%1, un lien vers %2</translation>
    </message>
    <message>
        <source>A link to %1 of this folder: its settings are edited in %1&apos;s own row.</source>
        <translation>Un lien vers %1 de ce dossier : ses réglages se modifient dans la ligne de %1.</translation>
    </message>
    <message>
        <source>A link that leads to no file: the pack neither reads nor writes it.</source>
        <translation>Un lien qui ne mène à aucun fichier : le pack ne le lit ni ne l'écrit.</translation>
    </message>
    <message>
        <source>A link whose target lies outside the folder or is no header of it: the pack neither reads nor writes through it.</source>
        <translation>Un lien dont la cible est hors du dossier ou n'en est aucun en-tête : le pack ne lit ni n'écrit à travers lui.</translation>
    </message>
    <message>
        <source>the user&apos;s inotify instances or this program&apos;s open files are used up</source>
        <translation>les instances inotify de l'utilisateur ou les fichiers ouverts de ce programme sont épuisés</translation>
    </message>
    <message>
        <source>the user&apos;s inotify watches are used up</source>
        <translation>les surveillances inotify de l'utilisateur sont épuisées</translation>
    </message>
    <message>
        <source>A link to no header of the folder: not read</source>
        <translation>Un lien vers aucun en-tête du dossier : non lu</translation>
    </message>
    <message>
        <source>A link to no file: not read</source>
        <translation>Un lien vers aucun fichier : non lu</translation>
    </message>
    <message>
        <source>It has become a symbolic link since the folder was read, and the pack never writes through a link.</source>
        <translation>C'est devenu un lien symbolique depuis la lecture du dossier, et le pack n'écrit jamais à travers un lien.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 prend on ou off</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3</source>
        <translation>%1 prend un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1 réglages</translation>
    </message>
    <message>
        <source>%1 %2 in %3</source>
        <translation>%1 %2 dans %3</translation>
    </message>
    <message>
        <source>Paste in %1</source>
        <translation>Coller dans %1</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <translation>Réparer %1</translation>
    </message>
    <message>
        <source>B+R</source>
        <translation>B+R</translation>
    </message>
    <message>
        <source>B+Y</source>
        <translation>B+J</translation>
    </message>
    <message>
        <source>B+G</source>
        <translation>B+V</translation>
    </message>
    <message>
        <source>R+Y</source>
        <translation>R+J</translation>
    </message>
    <message>
        <source>R+G</source>
        <translation>R+V</translation>
    </message>
    <message>
        <source>Y+G</source>
        <translation>J+V</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Pays.</translation>
    </message>
    <message>
        <source>Trees</source>
        <translation>Arbres</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
</context>
<context>
    <name>PackNames</name>
    <message>
        <source>File names</source>
        <translation>Noms de fichier</translation>
    </message>
</context>
<context>
    <name>PackProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops the work; Escape does the same</source>
        <translation>Arrête le travail ; Échap fait de même</translation>
    </message>
</context>
<context>
    <name>PackProxy</name>
    <message>
        <source>, open in the level window</source>
        <translation>, ouvert dans la fenêtre du niveau</translation>
    </message>
    <message>
        <source>
Open in the level window, which shows and edits the same level</source>
        <translation>
Ouvert dans la fenêtre du niveau, qui affiche et modifie le même niveau</translation>
    </message>
    <message>
        <source>Cannot be read: </source>
        <translation>Illisible : </translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>, non enregistré</translation>
    </message>
    <message>
        <source>
Changed by another program since it was read; saving asks first.</source>
        <translation>
Modifié par un autre programme depuis sa lecture ; l'enregistrement demande d'abord.</translation>
    </message>
    <message>
        <source>
Unsaved edits</source>
        <translation>
Modifications non enregistrées</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>PackTable</name>
    <message>
        <source>Levels of the folder</source>
        <translation>Niveaux du dossier</translation>
    </message>
    <message>
        <source>Landscape %1</source>
        <translation>Paysage %1</translation>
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
        <translation>Appliquer un &amp;tableau…</translation>
    </message>
    <message>
        <source>Sets the levels a CSV or JSON table names to its values, as glimmerdeck-hdr apply does</source>
        <translation>Règle les niveaux qu'un tableau CSV ou JSON nomme à ses valeurs, comme le fait glimmerdeck-hdr apply</translation>
    </message>
    <message>
        <source>&amp;Export Table…</source>
        <translation>E&amp;xporter le tableau…</translation>
    </message>
    <message>
        <source>Writes the table as glimmerdeck-hdr show --csv writes it, unsaved edits included</source>
        <translation>Écrit le tableau comme glimmerdeck-hdr show --csv l'écrit, modifications non enregistrées comprises</translation>
    </message>
    <message>
        <source>Tables (CSV or JSON)|*.csv *.json</source>
        <translation>Tableaux (CSV ou JSON)|*.csv *.json</translation>
    </message>
    <message>
        <source>Nothing was applied.</source>
        <translation>Rien n'a été appliqué.</translation>
    </message>
    <message>
        <source>The table changes nothing in this pack</source>
        <translation>Le tableau ne change rien dans ce pack</translation>
    </message>
    <message>
        <source>CSV table|*.csv</source>
        <translation>Tableau CSV|*.csv</translation>
    </message>
    <message>
        <source>The table holds the settings as the pack shows them, unsaved edits included. Kept in the pack&apos;s folder, glimmerdeck-hdr apply and Apply Table find its levels.</source>
        <translation>Le tableau contient les réglages tels que le pack les affiche, modifications non enregistrées comprises. Gardé dans le dossier du pack, glimmerdeck-hdr apply et Appliquer un tableau trouvent ses niveaux.</translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2</source>
        <translation>Le tableau n'a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n level(s) written to %1</source>
        <translation>
            <numerusform>%n niveau écrit dans %1</numerusform>
            <numerusform>%n niveaux écrits dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) left out, links or files that could not be read</source>
        <translation>
            <numerusform>%n ligne omise, liens ou fichiers illisibles</numerusform>
            <numerusform>%n lignes omises, liens ou fichiers illisibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo passed over settings changed since in the level window or by another program: %1</source>
        <translation>Annuler a ignoré des réglages modifiés depuis dans la fenêtre du niveau ou par un autre programme : %1</translation>
    </message>
    <message>
        <source>Redo passed over settings changed since in the level window or by another program: %1</source>
        <translation>Rétablir a ignoré des réglages modifiés depuis dans la fenêtre du niveau ou par un autre programme : %1</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Reads every level without unsaved edits again, and the folder&apos;s new files</source>
        <translation>Relit chaque niveau sans modifications non enregistrées, et les nouveaux fichiers du dossier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: no folder is open</source>
        <translation>L'ouverture de %1 a été annulée : aucun dossier n'est ouvert</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%1 sur %2 affichés</translation>
    </message>
    <message>
        <source>read-only links: %1</source>
        <translation>liens en lecture seule : %1</translation>
    </message>
    <message>
        <source>Cannot list %1: %2. </source>
        <translation>Impossible de lister %1 : %2. </translation>
    </message>
    <message>
        <source>The folder is not being followed (%1): it is looked at every %2 s. </source>
        <translation>Le dossier n'est pas suivi (%1) : il est examiné toutes les %2 s. </translation>
    </message>
    <message>
        <source>Undo passed over levels whose files are gone or cannot be read: %1</source>
        <translation>Annuler a ignoré des niveaux dont les fichiers ont disparu ou sont illisibles : %1</translation>
    </message>
    <message>
        <source>Redo passed over levels whose files are gone or cannot be read: %1</source>
        <translation>Rétablir a ignoré des niveaux dont les fichiers ont disparu ou sont illisibles : %1</translation>
    </message>
    <message>
        <source>0-9, a-z</source>
        <translation>0-9, a-z</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Rien n'a été collé.</translation>
    </message>
    <message>
        <source>Fill &amp;Down</source>
        <translation>Recopier vers le &amp;bas</translation>
    </message>
    <message>
        <source>Copies the top selected cell of each column into the selected cells below it</source>
        <translation>Copie la cellule sélectionnée du haut de chaque colonne dans les cellules sélectionnées en dessous</translation>
    </message>
    <message>
        <source>Copy with &amp;Names</source>
        <translation>Copier avec les &amp;noms</translation>
    </message>
    <message>
        <source>Copies the selected values with a first row of keys and a first column of file names, which a paste puts back by key and name</source>
        <translation>Copie les valeurs sélectionnées avec une première ligne de clés et une première colonne de noms de fichier, qu'un collage remet en place par clé et par nom</translation>
    </message>
    <message>
        <source>Copy &amp;Settings From…</source>
        <translation>Copier les ré&amp;glages de…</translation>
    </message>
    <message>
        <source>Copies chosen settings of one level into the selected levels</source>
        <translation>Copie les réglages choisis d'un niveau dans les niveaux sélectionnés</translation>
    </message>
    <message>
        <source>Nothing was filled.</source>
        <translation>Rien n'a été recopié.</translation>
    </message>
    <message>
        <source>Fill Down: the cells below already hold the values above them</source>
        <translation>Recopier vers le bas : les cellules du dessous contiennent déjà les valeurs du dessus</translation>
    </message>
    <message>
        <source>%1 has left the folder: nothing was copied.</source>
        <translation>%1 a quitté le dossier : rien n'a été copié.</translation>
    </message>
    <message>
        <source>Copy Settings From: the selected levels hold those settings already</source>
        <translation>Copier les réglages de : les niveaux sélectionnés ont déjà ces réglages</translation>
    </message>
    <message>
        <source>%1 is not opened: the link leads to no header of this folder, and the level window would write through it.</source>
        <translation>%1 n'est pas ouvert : le lien ne mène à aucun en-tête de ce dossier, et la fenêtre du niveau écrirait à travers lui.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were changed by another program since they were read. Overwrite them?</source>
        <translation>
            <numerusform>%n fichier a été modifié par un autre programme depuis sa lecture. L'écraser ?</numerusform>
            <numerusform>%n fichiers ont été modifiés par un autre programme depuis leur lecture. Les écraser ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be saved:</source>
        <translation>
            <numerusform>%n fichier n'a pas pu être enregistré :</numerusform>
            <numerusform>%n fichiers n'ont pas pu être enregistrés :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving was cancelled: %n file(s) saved</source>
        <translation>
            <numerusform>Enregistrement annulé : %n fichier enregistré</numerusform>
            <numerusform>Enregistrement annulé : %n fichiers enregistrés</numerusform>
        </translation>
    </message>
    <message>
        <source>; the other levels keep their unsaved edits</source>
        <translation> ; les autres niveaux gardent leurs modifications non enregistrées</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) saved</source>
        <translation>
            <numerusform>%n fichier enregistré</numerusform>
            <numerusform>%n fichiers enregistrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1 in %2?</source>
        <translation>Enregistrer les modifications de %1 dans %2 ?</translation>
    </message>
    <message>
        <source>Could not open the help file %1</source>
        <translation>Impossible d'ouvrir le fichier d'aide %1</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>&amp;Filter Levels</source>
        <translation>&amp;Filtrer les niveaux</translation>
    </message>
    <message>
        <source>Shows only the levels whose names or settings match what is typed</source>
        <translation>N'affiche que les niveaux dont le nom ou les réglages correspondent à ce qui est tapé</translation>
    </message>
    <message>
        <source>The filter is unchanged: %1</source>
        <translation>Le filtre est inchangé : %1</translation>
    </message>
    <message>
        <source>Glimmerdeck pack</source>
        <translation>Pack Glimmerdeck</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>Ouvrir un &amp;dossier…</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>&amp;Enregistrer tout</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Set &amp;on</source>
        <translation>Ac&amp;tiver</translation>
    </message>
    <message>
        <source>Set o&amp;ff</source>
        <translation>Dé&amp;sactiver</translation>
    </message>
    <message>
        <source>Set &amp;to…</source>
        <translation>Donner la &amp;valeur…</translation>
    </message>
    <message>
        <source>R&amp;epair</source>
        <translation>Ré&amp;parer</translation>
    </message>
    <message>
        <source>Makes the repairs the level window makes when it loads a file</source>
        <translation>Fait les réparations que la fenêtre du niveau fait quand elle charge un fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Sort by This Column</source>
        <translation>&amp;Trier selon cette colonne</translation>
    </message>
    <message>
        <source>Sorts the rows by the current cell&apos;s column; again, the other way round</source>
        <translation>Trie les lignes selon la colonne de la cellule courante ; une seconde fois, dans l'autre sens</translation>
    </message>
    <message>
        <source>%1 with unsaved edits</source>
        <translation>%1 avec des modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1 that cannot be read</source>
        <translation>illisibles : %1</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Space turns the selected flags on or off</source>
        <translation>Espace active ou désactive les options sélectionnées</translation>
    </message>
    <message>
        <source>%1 in %2 (%3):</source>
        <translation>%1 dans %2 (%3) :</translation>
    </message>
    <message>
        <source>Nothing to repair in the selected levels</source>
        <translation>Rien à réparer dans les niveaux sélectionnés</translation>
    </message>
    <message>
        <source>The pasted text has %1 rows of up to %2 values, more than the table holds from the selected cell. Nothing was pasted.</source>
        <translation>Le texte collé a %1 lignes de jusqu'à %2 valeurs, plus que le tableau n'en contient à partir de la cellule sélectionnée. Rien n'a été collé.</translation>
    </message>
    <message>
        <source>%1 has unsaved edits in the pack. Save them before opening it?</source>
        <translation>%1 a des modifications non enregistrées dans le pack. Les enregistrer avant de l'ouvrir ?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>

Overwrite writes the settings changed here; the other program&apos;s other changes are kept.</source>
        <translation>

Écraser écrit les réglages modifiés ici ; les autres modifications de l'autre programme sont conservées.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>%1: no file name</source>
        <translation>%1 : pas de nom de fichier</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds a NUL byte, which no file name can</source>
        <translation>%1 : « %2 » contient un octet NUL, ce qu'aucun nom de fichier ne peut</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no level header (LEVL*.HDR); apply writes only those, unless given --any-file</source>
        <translation>%1 : « %2 » n'est pas un en-tête de niveau (LEVL*.HDR) ; apply n'écrit que ceux-là, sauf avec --any-file</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is in row %3 already</source>
        <translation>%1 : « %2 » est déjà à la ligne %3</translation>
    </message>
    <message>
        <source>row %1: a quoted cell is not closed</source>
        <translation>ligne %1 : une cellule entre guillemets n'est pas fermée</translation>
    </message>
    <message>
        <source>row %1, column %2: text after the closing quote</source>
        <translation>ligne %1, colonne %2 : du texte après le guillemet fermant</translation>
    </message>
    <message>
        <source>row 1: no header line (file, then the keys)</source>
        <translation>ligne 1 : pas de ligne d'en-tête (file, puis les clés)</translation>
    </message>
    <message>
        <source>row 1, column %1</source>
        <translation>ligne 1, colonne %1</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is column %3 already</source>
        <translation>%1 : « %2 » est déjà la colonne %3</translation>
    </message>
    <message>
        <source>row 1: no column &quot;file&quot;</source>
        <translation>ligne 1 : pas de colonne « file »</translation>
    </message>
    <message>
        <source>row %1: %2 cells, but the header line has %3</source>
        <translation>ligne %1 : %2 cellules, mais la ligne d'en-tête en a %3</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>row %1, column file</source>
        <translation>ligne %1, colonne file</translation>
    </message>
    <message>
        <source>%1 takes true or false, not %2</source>
        <translation>%1 prend true ou false, pas %2</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not %4</source>
        <translation>%1 prend un nombre de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>\u%1 stands for no byte of a name (\udc80 to \udcff do)</source>
        <translation>\u%1 ne représente aucun octet d'un nom (\udc80 à \udcff le font)</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>pas du JSON : %1 à l'octet %2</translation>
    </message>
    <message>
        <source>row %1, key %2: given twice in one object</source>
        <translation>ligne %1, clé %2 : donnée deux fois dans un objet</translation>
    </message>
    <message>
        <source>row %1: not an object with a &quot;file&quot; name</source>
        <translation>ligne %1 : pas un objet avec un nom « file »</translation>
    </message>
    <message>
        <source>row %1, key fields: not an object of keys and values</source>
        <translation>ligne %1, clé fields : pas un objet de clés et de valeurs</translation>
    </message>
    <message>
        <source>row %1, key %2: </source>
        <translation>ligne %1, clé %2 : </translation>
    </message>
    <message>
        <source>the same key as &quot;%1&quot;, given already</source>
        <translation>la même clé que « %1 », déjà donnée</translation>
    </message>
    <message>
        <source>row %1, key file</source>
        <translation>ligne %1, clé file</translation>
    </message>
    <message>
        <source>%1 is %2 here, and the table&apos;s %3 is outside %4 to %5; nothing written</source>
        <translation>%1 vaut %2 ici, et la valeur %3 du tableau est hors de %4 à %5 ; rien n'est écrit</translation>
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
        <translation>Personnage debout</translation>
    </message>
    <message>
        <source>Allies</source>
        <translation>Alliés</translation>
    </message>
    <message>
        <source>Spells</source>
        <translation>Sorts</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Huts</source>
        <translation>Huttes</translation>
    </message>
    <message>
        <source>Tribes available to level</source>
        <translation>Tribus disponibles</translation>
    </message>
    <message>
        <source>Script Filenames (cpscr???.dat)</source>
        <translation>Scripts (cpscr???.dat)</translation>
    </message>
    <message>
        <source>NEXT LANDSCAPE</source>
        <translation>PAYSAGE SUIVANT</translation>
    </message>
    <message>
        <source>Change colour scheme</source>
        <translation>Changer les couleurs</translation>
    </message>
    <message>
        <source>   NEXT   TREE STYLE</source>
        <translation>ARBRES SUIVANTS</translation>
    </message>
    <message>
        <source>Landscape preview</source>
        <translation>Aperçu du paysage</translation>
    </message>
    <message>
        <source>Tree style preview</source>
        <translation>Aperçu du style d'arbres</translation>
    </message>
    <message>
        <source>PREVIOUS LANDSCAPE</source>
        <translation>PAYSAGE PRÉCÉDENT</translation>
    </message>
    <message>
        <source>PREVIOUS TREE STYLE</source>
        <translation>ARBRES PRÉCÉDENTS</translation>
    </message>
    <message>
        <source>Landscape scheme</source>
        <translation>Schéma de paysage</translation>
    </message>
    <message>
        <source>Tree style</source>
        <translation>Style d'arbres</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Numéro de script de Viriri</translation>
    </message>
    <message>
        <source>Script number of Rezezuv</source>
        <translation>Numéro de script de Rezezuv</translation>
    </message>
    <message>
        <source>Script number of Vuziv</source>
        <translation>Numéro de script de Vuziv</translation>
    </message>
</context>
</TS>
