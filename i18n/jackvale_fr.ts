<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>jkv::OptionsDialog</name>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>jkv::TableWindow</name>
    <message>
        <source>The language could not be kept: %1.</source>
        <translation>La langue n’a pas pu être enregistrée : %1.</translation>
    </message>
</context>
</TS>
