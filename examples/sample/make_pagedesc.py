# Writes seitenbeschreibungen/2023_3.xml in ISO-8859-15 (run once; the XML is committed).
rows = lambda entries: "\n".join(
    '        <feld ID="%s" vorlageRef="%s" zeile.nr="%s" bezeichnung="%s"/>' % r for r in entries)

haupt_person = [("0100101", "zeile", "1", "Vorname"), ("0100102", "zeile", "2", "Name"),
                ("0100103", "zeile", "3", "Geburtsdatum"), ("0100104", "zeile", "4", "Ausge\u00fcbter Beruf"),
                ("0100402", "zeile", "5", "Religion")]
haupt_partner = [("0100201", "zeile", "6", "Vorname"), ("0100202", "zeile", "7", "Name"),
                 ("0100203", "zeile", "8", "Geburtsdatum"), ("0100204", "zeile", "9", "Ausge\u00fcbter Beruf"),
                 ("0101002", "zeile", "10", "Religion")]
haupt_adresse = [("0100301", "zeile", "11", "Stra\u00dfe und Hausnummer"), ("0100302", "zeile", "12", "Postleitzahl"),
                 ("0100303", "zeile", "13", "Wohnort")]
haupt_bank = [("0100401", "zeile", "14", "IBAN"), ("0100403", "zeile", "15", "Kontoinhaber")]
anlage_n = [("2100101", "zeile", "1", "Name der steuerpflichtigen Person"),
            ("2100110", "betrag", "6", "Bruttoarbeitslohn"), ("2100140", "betrag", "7", "Einbehaltene Lohnsteuer"),
            ("2100150", "betrag", "8", "Einbehaltener Solidarit\u00e4tszuschlag"),
            ("2100142", "betrag", "9", "Einbehaltene Kirchensteuer")]
anlage_n_wege = [("2100301", "zeile", "31", "Erste T\u00e4tigkeitsst\u00e4tte"),
                 ("2100302", "zeile", "32", "Entfernung in km"), ("2100303", "zeile", "33", "Arbeitstage")]
anlage_kind = [("4000101", "zeile", "4", "Vorname des Kindes"), ("4000102", "zeile", "5", "Geburtsdatum"),
               ("4000103", "betrag", "6", "Kindergeld")]

registrations = [("drucktext", "XMLHaruDruckText"), ("druckzeile", "XMLHaruDruckZeile"),
                 ("laufdatenbereich", "XMLHaruLaufdatenbereich"), ("dokument", "XMLHaruErstelleDokument"),
                 ("linie", "XMLHaruDruckLinie"), ("rechteck", "XMLHaruDruckRechteck"),
                 ("tabellenzeile", "XMLHaruTabellenZeile"), ("spalte", "XMLHaruDruckSpalte"),
                 ("spaltedef", "XMLHaruDruckSpalteDef"), ("fliesstextbox", "XMLHaruDruckFliesstextBox")]

def configuration(typ, klient, channel):
    return """    <konfiguration name="%s-%s" typ="%s" klienten="%s">
      <komponente name="FormatOutputChannel" klassenname="%s"/>
      <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed">
        <variable varname="benutzeKomponenten" varstringwert="feldwerte"/>
      </komponente>
      <komponente name="feldwerte" klassenname="EStGenericIteratorAttendant"/>
    </konfiguration>""" % (typ, klient, typ, klient, channel)

xml = """<?xml version="1.0" encoding="ISO-8859-15"?>
<!-- Musterseitenbeschreibung: Einkommensteuererkl\u00e4rung 2023 (Hauptvordruck, Anlage N, Anlage Kind)
     als PDF und als XML-Dump. Erzeugt von make_pagedesc.py. -->
<vemoprint>
%s
  <fixierungen>
    <globalevariablen>
      <variable varname="formular.titel" varstringwert="Einkommensteuererkl\u00e4rung"/>
      <variable varname="formular.jahr" varstringwert="2023"/>
      <variable varname="fuss.seite" varstringwert="Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"/>
      <variable varname="kopf.empfaenger" varstringwert="Empf\u00e4nger der Zuwendung"/>
      <variable varname="kopf.betrag" varstringwert="Betrag in Euro"/>
      <variable varname="layout.pdf.zeilenabstand.erstesFeldImBlock" varstringwert="1.5"/>
    </globalevariablen>
    <fixierungsklasse klassenname="EStVorbereitung" exportvariablen="export.steuernamen,export.meta.finanzamtname">
      <variable varname="feldid.stpfl1.nachname" varstringwert="0100102"/>
      <variable varname="feldid.stpfl1.vorname" varstringwert="0100101"/>
      <variable varname="feldid.stpfl2.nachname" varstringwert="0100202"/>
      <variable varname="feldid.stpfl2.vorname" varstringwert="0100201"/>
    </fixierungsklasse>
  </fixierungen>
  <formatvorlagen>
    <vorlage ID="dokumentbeginn">
      <dokument lesezeichen="dokument.titel">
        <laufdatenbereich randOben="40" randRechts="15" randUnten="25" randLinks="20"/>
        <rechteck istStatischeAusgabe="true" xpos="20" ypos="10" breite="175" hoehe="22"/>
        <drucktext istStatischeAusgabe="true" xpos="23" ypos="12" breite="110" inhalt="formular.titel" fontgroesse="14" fett="true"/>
        <drucktext istStatischeAusgabe="true" xpos="152" ypos="12" breite="40" inhalt="formular.jahr" fontgroesse="14" fett="true" ausrichtung="RECHTS"/>
        <drucktext istStatischeAusgabe="true" xpos="23" ypos="20" breite="110" inhalt="dokument.titel" fontgroesse="11" fett="true"/>
        <drucktext istStatischeAusgabe="true" xpos="122" ypos="21" breite="70" inhalt="export.meta.finanzamtname" fontgroesse="8" ausrichtung="RECHTS"/>
        <drucktext istStatischeAusgabe="true" xpos="23" ypos="26" breite="110" inhalt="dokument.untertitel" fontgroesse="8"/>
        <drucktext istStatischeAusgabe="true" xpos="122" ypos="26" breite="70" inhalt="kopf.steuernummer" fontgroesse="8" ausrichtung="RECHTS"/>
        <drucktext istStatischeAusgabe="true" xpos="20" ypos="278" breite="175" inhalt="fuss.seite" fontgroesse="8" ersetzeSeitenzahlen="true" ausrichtung="ZENTRIERT"/>
        <drucktext istStatischeAusgabe="true" xpos="20" ypos="283" breite="175" inhalt="vemo.print.hersteller.fusstext" fontgroesse="7" farbe="GRAU" ausrichtung="ZENTRIERT" ignoriereKeinInhalt="true"/>
      </dokument>
    </vorlage>
    <vorlage ID="abschnitt">
      <druckzeile xpos="0" platzDavor="7" platzDanach="2" zusammenMit="2">
        <drucktext xpos="0" breite="175" inhalt="abschnitt.titel" fontgroesse="10" fett="true"/>
        <linie xpos="0" laenge="175" dicke="0.4"/>
      </druckzeile>
    </vorlage>
    <vorlage ID="zeile">
      <druckzeile xpos="0" platzDavor="1.5">
        <drucktext xpos="0" breite="9" inhalt="zeile.nr" fontgroesse="7" farbe="GRAU" ausrichtung="RECHTS"/>
        <drucktext xpos="12" breite="98" inhalt="bezeichnung" fontgroesse="9"/>
        <drucktext xpos="112" breite="63" inhalt="feld.wert" fontgroesse="9" rand="1" rahmen="0;0;0.2;0" textumbruch="true"/>
      </druckzeile>
    </vorlage>
    <vorlage ID="betrag">
      <druckzeile xpos="0" platzDavor="1.5">
        <drucktext xpos="0" breite="9" inhalt="zeile.nr" fontgroesse="7" farbe="GRAU" ausrichtung="RECHTS"/>
        <drucktext xpos="12" breite="98" inhalt="bezeichnung" fontgroesse="9"/>
        <drucktext xpos="112" breite="9" inhalt="feld.kz" fontgroesse="7" rand="1" rahmen="0.2" ausrichtung="ZENTRIERT" ignoriereKeinInhalt="true"/>
        <drucktext xpos="125" breite="50" inhalt="feld.wert" fontgroesse="9" fett="true" rand="1" rahmen="0;0;0.2;0" ausrichtung="RECHTS" textumbruch="true"/>
      </druckzeile>
    </vorlage>
    <vorlage ID="tabelle.kopf">
      <tabellenzeile xpos="0" platzDavor="2">
        <spaltedef spaltenid="empfaenger" xpos="0" breite="125"/>
        <spaltedef spaltenid="betrag" xpos="125" breite="50"/>
        <spalte spalte-ref="empfaenger"><drucktext inhalt="kopf.empfaenger" breite="125" fontgroesse="8" fett="true" rand="1" rahmen="0.3" farbe="SCHWARZ"/></spalte>
        <spalte spalte-ref="betrag"><drucktext inhalt="kopf.betrag" breite="50" fontgroesse="8" fett="true" rand="1" rahmen="0.3" ausrichtung="RECHTS"/></spalte>
      </tabellenzeile>
    </vorlage>
    <vorlage ID="tabelle.zeile">
      <tabellenzeile xpos="0">
        <spaltedef spaltenid="empfaenger" xpos="0" breite="125"/>
        <spaltedef spaltenid="betrag" xpos="125" breite="50"/>
      </tabellenzeile>
    </vorlage>
    <vorlage ID="spalte.empfaenger">
      <spalte spalte-ref="empfaenger"><drucktext inhalt="feld.wert" breite="125" fontgroesse="9" rand="1" rahmen="0.3" textumbruch="true"/></spalte>
    </vorlage>
    <vorlage ID="spalte.betrag">
      <spalte spalte-ref="betrag"><drucktext inhalt="feld.wert" breite="50" fontgroesse="9" rand="1" rahmen="0.3" ausrichtung="RECHTS" textumbruch="true"/></spalte>
    </vorlage>
    <vorlage ID="erlaeuterung">
      <fliesstextbox xpos="0" breite="175" rand="2" rahmen="0.3" platzDavor="2">
        <drucktext inhalt="feld.wert" breite="175" rand="2" fontgroesse="9" textumbruch="true"/>
      </fliesstextbox>
    </vorlage>
  </formatvorlagen>
  <konfigurationen>
%s
  </konfigurationen>
  <laufdaten ID="erklaerung">
    <block ID="hauptvordruck">
      <statischerinhalt vorlageRef="dokumentbeginn" dokument.titel="Hauptvordruck" dokument.untertitel="Angaben zur Person, Anschrift und Bankverbindung"/>
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Steuerpflichtige Person (Ehefrau)</ueberschrift>
%s
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Ehemann</ueberschrift>
%s
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Anschrift</ueberschrift>
%s
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Bankverbindung</ueberschrift>
%s
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Sonderausgaben: Zuwendungen (Spenden und Mitgliedsbeitr\u00e4ge)</ueberschrift>
      <statischerinhalt vorlageRef="tabelle.kopf"/>
      <mzi ID="zuwendungen" vorlageRef="tabelle.zeile" layout.pdf.zeilenabstand.erstesFeldImBlock="0">
        <feld ID="0600101" vorlageRef="spalte.empfaenger"/>
        <feld ID="0600102" vorlageRef="spalte.betrag"/>
      </mzi>
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Erg\u00e4nzende Angaben zur Steuererkl\u00e4rung</ueberschrift>
      <feld ID="0700101" vorlageRef="erlaeuterung"/>
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Erl\u00e4uterungen zu den Werbungskosten</ueberschrift>
      <feld ID="0700102" vorlageRef="erlaeuterung"/>
    </block>
    <vordruck ID="anlageN">
      <statischerinhalt vorlageRef="dokumentbeginn" dokument.titel="Anlage N" dokument.untertitel="Eink\u00fcnfte aus nichtselbst\u00e4ndiger Arbeit"/>
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Angaben zum Arbeitslohn laut Lohnsteuerbescheinigung</ueberschrift>
%s
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Wege zwischen Wohnung und erster T\u00e4tigkeitsst\u00e4tte</ueberschrift>
%s
    </vordruck>
    <vordruck ID="anlageKind">
      <statischerinhalt vorlageRef="dokumentbeginn" dokument.titel="Anlage Kind" dokument.untertitel="Angaben zu Kindern"/>
      <ueberschrift vorlageRef="abschnitt" varname="abschnitt.titel">Angaben zum Kind</ueberschrift>
%s
    </vordruck>
  </laufdaten>
</vemoprint>
""" % ("\n".join('  <registrierklasse klassenname="%s" elementname="%s"/>' % (c, e) for e, c in registrations),
       "\n".join([configuration("pdf", k, "OutputChannelPDF") for k in ("swhersteller", "server")] +
                 [configuration("xml", k, "OutputChannelDump") for k in ("swhersteller", "server")]),
       rows(haupt_person), rows(haupt_partner), rows(haupt_adresse), rows(haupt_bank),
       rows(anlage_n), rows(anlage_n_wege), rows(anlage_kind))
open("seitenbeschreibungen/2023_3.xml", "wb").write(xml.encode("iso-8859-15"))
