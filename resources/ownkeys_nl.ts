<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CDlgEigenToetsen</name>
    <message>
        <source>Personal keys</source>
        <translation>Persoonlijke toetsen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Default keys</source>
        <translation>Standaard toetsen</translation>
    </message>
    <message>
        <source>Clear own keys</source>
        <translation>Eigen invoer wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
