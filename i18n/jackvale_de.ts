<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>jkv::OptionsDialog</name>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>jkv::TableWindow</name>
    <message>
        <source>The language could not be kept: %1.</source>
        <translation>Die Sprache konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
</TS>
