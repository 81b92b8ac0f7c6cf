<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Conversation</name>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message numerus="yes">
        <source>%n tribe(s)</source>
        <translation>
            <numerusform>%n tribe</numerusform>
            <numerusform>%n tribes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackModel</name>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Apply table %1 to %n level(s)</source>
        <translation>
            <numerusform>Apply table %1 to %n level</numerusform>
            <numerusform>Apply table %1 to %n levels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PackWindow</name>
    <message numerus="yes">
        <source>%n level(s) written to %1</source>
        <translation>
            <numerusform>%n level written to %1</numerusform>
            <numerusform>%n levels written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) left out, links or files that could not be read</source>
        <translation>
            <numerusform>%n row left out, a link or a file that could not be read</numerusform>
            <numerusform>%n rows left out, links or files that could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were changed by another program since they were read. Overwrite them?</source>
        <translation>
            <numerusform>%n file was changed by another program since it was read. Overwrite it?</numerusform>
            <numerusform>%n files were changed by another program since they were read. Overwrite them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be saved:</source>
        <translation>
            <numerusform>%n file could not be saved:</numerusform>
            <numerusform>%n files could not be saved:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving was cancelled: %n file(s) saved</source>
        <translation>
            <numerusform>Saving was cancelled: %n file saved</numerusform>
            <numerusform>Saving was cancelled: %n files saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) saved</source>
        <translation>
            <numerusform>%n file saved</numerusform>
            <numerusform>%n files saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
