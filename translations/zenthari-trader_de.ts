<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>Über Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>Version 1.0

Ein Handelsspiel zwischen den sechzehn Galaxien
des Zenthari-Universums.

Gemacht vom Team von Zenthari Trader.
Bilder und Klänge stammen aus den eigenen Werkzeugen des Spiels.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>zt::BankForm</name>
    <message>
        <source>The Bank</source>
        <translation>Die Bank</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>7 % pro Erdjahr</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Bargeld:</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>Aktuelle Schulden:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>Max. Kredit:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Aktionen:</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>Betrag zum Leihen</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>Betrag zum Zurückzahlen</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Leihen</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>Zurückzahlen</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>Kredit aufnehmen:</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>Zurückzahlen:</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>Klicken Sie auf die aktuellen Schulden oder den maximalen Kredit, um den Betrag in das passende Feld zu übernehmen</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>Zenthari-Bank</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>Sie können nicht mehr als $50,000 leihen</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>Planetenhüpfer</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Frachtkaravelle</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galaktische Galeone</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fregatte Klasse I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fregatte Klasse II</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>Fregatte Klasse III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>Zenthari Intrepid!</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Neues Schiff kaufen</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>Aktuelles Schiff:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Bargeld:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Schulden:</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>Nettobargeld:</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>Die Zenthari-Werften nehmen kein geliehenes Geld an. Schiffe können Sie nur mit Nettobargeld (links) kaufen.</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>Schiff wählen</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>Schiff wählen:</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>Technische Daten:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>Laderaum:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Tankinhalt:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Schildstärke:</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>Gewähltes Schiff kaufen</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Zenthari-Werften</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>Abteilung Neue Schiffe</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>Logbuch des Kapitäns</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keins</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>Angezeigte Einträge</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Kassenbuch</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>Gewinn aller Verkäufe:</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>Gezahlte Maut:</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>Gezahlte Zinsen:</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>Durch Ereignisse verlorene Fracht:</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>Strafen, Gebühren und Schiffe:</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>Bestes Geschäft:</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>Schlechtestes Geschäft:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>&amp;Kassenbuch</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>Vermögen, Bargeld und Schulden nach jedem Flug</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>Erdzeit (Jahre)</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>Es wurde noch kein Spiel begonnen.</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>&amp;Vermögen</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bargeld</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schulden</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Webserver</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Glasfaserkabel</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Konzentratoren</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Hauptplatinen</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>21&quot;-LCD-Monitore</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSL-Modems</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Kabelmodems</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexer</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Grafikkarten</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Laserdrucker</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>DVD-Brenner</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Protokollwandler</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Festplatten</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Soundkarten</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Chipkarten</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Webcams</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>56k-Modems</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Koffein</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Passwortlisten</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>Aufbereiteter RAM</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Raubkopierte Software</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Modafinil</source>
        <translation>Modafinil</translation>
    </message>
    <message>
        <source>Planet Hopper</source>
        <translation>Planetenhüpfer</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Frachtkaravelle</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galaktische Galeone</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fregatte Klasse I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fregatte Klasse II</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>Fregatte Klasse III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>Zenthari Intrepid</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>Ein Schwarzes Loch</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>Ein Asteroidensturm</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>Eine Supernova</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>Ein Wurmloch</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>Eine unbekannte räumliche Anomalie</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Purchase</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>Einkaufsabteilung</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>Ware kaufen:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>Verfügbare Menge:</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>Freier Laderaum:</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>Höchstens kaufen können Sie:</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>Wie viele kaufen?</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>Anzahl zum Kaufen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>Verkaufsabteilung</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>Ware verkaufen:</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>Ihr Bestand:</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>Gefragte Menge:</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>Höchstens verkaufen können Sie:</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>Wie viele verkaufen?</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>Anzahl zum Verkaufen</translation>
    </message>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>Klicken Sie auf die Höchstzahl, um sie in das Feld zu übernehmen!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>Endvermögen:</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>Glückwunsch! Sie haben sich einen Platz in der Bestenliste der Zenthari-Händler verdient!</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>Leider reicht Ihr Ergebnis nicht für die Bestenliste.</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>Die Bestenliste konnte nicht in %1 gespeichert werden. Die zuvor gespeicherte Liste bleibt erhalten.</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>&amp;Logbuch ansehen</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>Es gibt keinen Ordner für Ihre Dateien: %1.</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>Ihre Dateien können nicht in %1 abgelegt werden: Dieser Pfad %2.</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>Neue Rekorde werden angezeigt, aber nicht gespeichert, und die Dialoge zum Speichern und Öffnen beginnen in Ihrem Persönlichen Ordner.</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>Die Rekorddatei %1 %2. Sie bleibt unverändert; neue Rekorde werden angezeigt, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>Die Rekorddatei %1 ist beschädigt. Die lesbaren Einträge bleiben erhalten; die beschädigte Datei wird beim nächsten Speichern der Liste als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Logbuch exportieren</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>Das laufende Spiel ist verschwunden: %1 fehlt.</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>Das laufende Spiel konnte nicht gelesen werden: %1.
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Die Datei bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>Das Logbuch des Kapitäns: %1. Das Logbuch beginnt hier neu.</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>das Logbuch des Kapitäns konnte nicht neben %1 geschrieben werden</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>die Statistik konnte nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>Die Statistikdatei %1 war beschädigt. Die Statistik beginnt neu.</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>Die Statistikdatei %1 war beschädigt und wurde als %2 aufbewahrt. Die Statistik beginnt neu.</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>Kurze Spiele:</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>Normale Spiele:</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>Lange Spiele:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Bestenliste von Zenthari Trader</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>WOW!</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>Kontrolle durch den IRS</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>Bei Ihnen wurden illegale Waren gefunden, für die keine Steuern bezahlt wurden. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>Fracht abwerfen (keine Beweise, kein Verbrechen).</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>FLIEHEN!  (kostet nichts, wenn es klappt, aber übel, wenn man Sie erwischt).</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>Schuldig bekennen (führt meist zu milderen Strafen).</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>Einen Anwalt nehmen (kostet 20 % Ihres Bargelds oder $5,000, je nachdem, was mehr ist; Erfolg ungewiss).</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>Urteil sprechen</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>Erdzeit</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxie</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>Was geschah</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>Schuldenänderung</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bargeld</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schulden</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation> (Schwarzmarkt)</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>%1 Einheiten Fracht verloren</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>%1 Einheiten Fracht über Bord geworfen</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>%1 Einheiten Fracht geraubt</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>%1 Einheiten Fracht beschlagnahmt</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>%1 Schildeinheiten verloren</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>Schiff zerstört und durch einen Planetenhüpfer ersetzt</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>%1 auf die Schulden</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>%1 Jahre verloren</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>Ausgewichen: %1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>Hindurchgeflogen: %1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>Den Piraten entkommen</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>Vor den Piraten geflohen und eingeholt</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>Vor den Piraten geflohen und entkommen</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>Hilfe gerufen; die Piraten schlugen zuerst zu</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>Hilfe gerufen; die Polizei kam rechtzeitig</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>Fracht abgeworfen, bevor der IRS an Bord kam</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>Vor dem IRS geflohen und erwischt</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>Vor dem IRS geflohen und entkommen</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>Vor dem IRS schuldig bekannt</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>Anwalt genommen und freigesprochen</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>Anwalt genommen und verurteilt</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>Flüge</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>Bank und Läden</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>%1 %2 zu %3 gekauft</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>%1 %2 zu %3 verkauft</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>%1 %2 zu %3 verschrottet</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>%1 geliehen</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>%1 zurückgezahlt</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>%1 Einheiten Treibstoff gekauft</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>%1 Schildeinheiten repariert</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>%1 für %2 gekauft; für %3 gab es %4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>Abflug nach %1: Maut %2, Zinsen %3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>; die Verbrauchertrends änderten sich</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>Gelandet in %1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>DIE KONSUMTRENDS DREHEN SICH!! ANGEBOT UND NACHFRAGE ALLER GALAXIEN ÄNDERN SICH!</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Handeln</translation>
    </message>
    <message>
        <source>Black Market</source>
        <translation>Schwarzmarkt</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>Treibstoff kaufen</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>Schild reparieren</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Neues Schiff kaufen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>Spiel ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Bes&amp;tenliste</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>&amp;Zum gewählten Ziel fliegen</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Handelsposten</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>&amp;Schwarzmarkt</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>Schil&amp;d reparieren</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>&amp;Frachtmodule kaufen</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>&amp;Treibstoff kaufen</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>Neues Schiff &amp;kaufen</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>Daten&amp;bank</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>Angebot/&amp;Nachfrage-Suche</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>Normale &amp;Warenpreise</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>Ü&amp;ber Zenthari Trader</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>Das Spiel kann nicht starten:
%1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>&amp;Logbuch des Kapitäns</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>Das laufende Spiel kann nicht in %1 aufbewahrt werden. Speichern Sie es vor dem Beenden mit Datei › Spiel speichern.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>zt::MapView</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>, current location</source>
        <translation>, aktueller Standort</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>, gewähltes Ziel</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>, bietet die gesuchte Ware an</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>, fragt die gesuchte Ware nach</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>ist kein Bild, das das Spiel lesen kann</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>ist ein Bild mit %1 x %2 Pixeln, weit mehr, als das Spiel zeichnet</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2; es wird ohne sie weitergespielt</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>Naturgefahr</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>Ausweichen (immer sicher, kostet aber Zeit).</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>Kurs halten (schneller, kann aber Schildschäden oder die Zerstörung bringen).</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>LOS!</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Caffeine</source>
        <translation>Koffein</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Passwortlisten</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>Aufbereiteter RAM</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Raubkopierte Software</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Modafinil</source>
        <translation>Modafinil</translation>
    </message>
    <message>
        <source>Black Market Goods Prices</source>
        <translation>Schwarzmarktpreise</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Webserver</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Glasfaserkabel</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Konzentratoren</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Hauptplatinen</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>21&quot;-LCD-Monitore</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSL-Modems</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Kabelmodems</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexer</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Grafikkarten</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Laserdrucker</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>DVD-Brenner</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Protokollwandler</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Festplatten</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Soundkarten</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Chipkarten</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Webcams</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>56k-Modems</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>Normale Warenpreise</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>Handbuch der Zenthari-Händler</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Ware:</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>Übliche Preisspanne</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>Hier können nur Zahlen eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>Karteninfo (Galaxie anklicken):</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>Gewählter Ort:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Bietet an:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Fragt nach:</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>Treibstoff nötig:</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>Zeit nötig:</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>Zenthari-Brückenmaut:</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>Nicht genug Treibstoff</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>Nicht genug Bargeld</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>%1 für %2 bis %3 für %4</translation>
    </message>
    <message>
        <source>It is the year 2300. You are a new trader in the Zenthari universe, the owner of an aging %1, $5,000 in cash, no debt, 100 units of fuel and 100 units of shields, parked at %2.

YOUR MISSION
Buy goods where they are cheap, fly them to where they are wanted and sell them dear. On the way you will have to manage bank loans, bigger and faster ships, shields and fuel, natural hazards, space pirates and the Zenthari Revenue Service (the IRS).

THE UNIVERSE
Sixteen galaxies lie at random on a map of 6 columns by 7 rows. Each one sells four of the 20 regular goods and buys four others, and keeps a black market that sells two of the 6 black-market goods and buys two others.

THE GAME&apos;S LENGTH
When you start a new game you choose its length:
  Short:  the game ends after the year 2400.
  Normal: the game ends after the year 2700.
  Long:   the game ends after the year 3500.
The Earth time moves on with every flight, and with some misfortunes. The first time you press GO after the Earth time has passed the end year, the game is over (a time exactly at the end year still lets you fly once more).

SCORING
Your net worth is your cash, minus your debt, plus every unit of cargo you carry valued at the price you paid for it. Each game length has its own high score list of three places; a net worth above one of them earns you a place.

THE BANK
The Zenthari Bank (Bank, Ctrl+B) lends you money and takes it back at any time between flights. You may borrow as long as your debt stays at $50,000 or less. Every flight adds 7 % interest to your debt, however long or short the flight is, so borrowed money must earn more than that between two flights. Repayments come out of your cash.

SAVING
File &gt; Save Game (Ctrl+S) writes your game to a file; File &gt; Open Game (Ctrl+O) carries on from one.</source>
        <translation>Wir schreiben das Jahr 2300. Sie sind ein neuer Händler im Zenthari-Universum: Besitzer eines betagten %1, mit $5,000 Bargeld, ohne Schulden, mit 100 Einheiten Treibstoff und 100 Einheiten Schilden, geparkt bei %2.

IHR AUFTRAG
Kaufen Sie Waren, wo sie billig sind, fliegen Sie sie dorthin, wo man sie braucht, und verkaufen Sie sie teuer. Unterwegs müssen Sie sich um Bankkredite, größere und schnellere Schiffe, Schilde und Treibstoff, Naturgefahren, Weltraumpiraten und die Zenthari-Steuerbehörde (den IRS) kümmern.

DAS UNIVERSUM
Sechzehn Galaxien liegen zufällig verteilt auf einer Karte mit 6 Spalten und 7 Zeilen. Jede verkauft vier der 20 regulären Waren und kauft vier andere, und jede hat einen Schwarzmarkt, der zwei der 6 Schwarzmarktwaren verkauft und zwei andere kauft.

DIE SPIELDAUER
Wenn Sie ein neues Spiel beginnen, wählen Sie seine Dauer:
  Kurz:   das Spiel endet nach dem Jahr 2400.
  Normal: das Spiel endet nach dem Jahr 2700.
  Lang:   das Spiel endet nach dem Jahr 3500.
Die Erdzeit schreitet mit jedem Flug voran, und mit manchem Missgeschick. Sobald Sie LOS drücken, nachdem die Erdzeit das Endjahr überschritten hat, ist das Spiel vorbei (steht die Zeit genau auf dem Endjahr, dürfen Sie noch einmal fliegen).

WERTUNG
Ihr Vermögen ist Ihr Bargeld abzüglich Ihrer Schulden, zuzüglich jeder Frachteinheit an Bord, bewertet zu dem Preis, den Sie dafür bezahlt haben. Jede Spieldauer hat ihre eigene Bestenliste mit drei Plätzen; ein Vermögen über einem dieser Einträge bringt Ihnen einen Platz.

DIE BANK
Die Zenthari-Bank (Bank, Strg+B) leiht Ihnen Geld und nimmt es zwischen zwei Flügen jederzeit zurück. Sie dürfen leihen, solange Ihre Schulden bei $50,000 oder darunter bleiben. Jeder Flug schlägt 7 % Zinsen auf Ihre Schulden, ganz gleich, wie lang oder kurz er ist; geliehenes Geld muss also zwischen zwei Flügen mehr als das einbringen. Rückzahlungen gehen von Ihrem Bargeld ab.

SPEICHERN
Datei &gt; Spiel speichern (Strg+S) schreibt Ihr Spiel in eine Datei; Datei &gt; Spiel öffnen (Strg+O) setzt es aus einer Datei fort.</translation>
    </message>
    <message>
        <source>SUPPLY AND DEMAND
Each galaxy supplies (sells) four of the 20 regular goods and demands (buys) four others; its black market sells two of the 6 black-market goods and buys two others. You can only sell a good where it is demanded.

Every flight, anywhere, draws every price and every quantity in the universe anew, so the prices you saw before leaving will have changed when you arrive. Now and then (4 flights in 100) consumer trends shift: every galaxy then supplies and demands a new set of goods.

FINDING PLACES TO TRADE
Click a galaxy on the map to see what it supplies and demands. To find every galaxy that trades in one good, press the S/D button, choose Data Bank &gt; Supply/Demand Search, or press F2: the galaxies that supply the good are outlined in green on the map, those that demand it in red.

WHAT IS A FAIR PRICE?
Data Bank &gt; Normal Goods Prices (also a button in the Trading Post) lists the usual price range of every regular good; the Black Market has its own guide. Prices offered can lie a little outside these ranges. Regular goods run from about %1; black-market goods from about %2.

BUYING AND SELLING
Open the Trading Post (Trade, Ctrl+T) or the Black Market (Ctrl+Z). Double-click a good for sale to buy it, or a good in your inventory to sell it, then type the quantity; click the maximum to put it into the box. You can buy at most what your cash pays for, what is on offer and what fits in your hold. Buying more of a good you already carry keeps one inventory line with the average price you paid.

A regular good that the galaxy does not buy can be scrapped at the Trading Post for $2 a unit. The Black Market scraps nothing.

CARGO CAPACITY
Every unit of every good, regular or black-market, takes one unit of room in your hold. Your ship&apos;s cargo capacity (%3 units for a %4) is the most you can carry; a bigger ship carries more.</source>
        <translation>ANGEBOT UND NACHFRAGE
Jede Galaxie bietet vier der 20 regulären Waren an (verkauft sie) und fragt vier andere nach (kauft sie); ihr Schwarzmarkt verkauft zwei der 6 Schwarzmarktwaren und kauft zwei andere. Verkaufen können Sie eine Ware nur dort, wo sie gefragt ist.

Jeder Flug, wohin auch immer, würfelt alle Preise und Mengen im Universum neu aus; die Preise, die Sie vor dem Abflug gesehen haben, sind bei der Ankunft also andere. Hin und wieder (bei 4 von 100 Flügen) drehen sich die Konsumtrends: Dann bietet jede Galaxie neue Waren an und fragt neue nach.

HANDELSPLÄTZE FINDEN
Klicken Sie auf eine Galaxie auf der Karte, um zu sehen, was sie anbietet und nachfragt. Um alle Galaxien zu finden, die mit einer bestimmten Ware handeln, drücken Sie die Schaltfläche A/N, wählen Datenbank &gt; Angebot/Nachfrage-Suche oder drücken F2: Galaxien, die die Ware anbieten, sind auf der Karte grün umrandet, solche, die sie nachfragen, rot.

WAS IST EIN FAIRER PREIS?
Datenbank &gt; Normale Warenpreise (auch eine Schaltfläche im Handelsposten) zeigt die übliche Preisspanne jeder regulären Ware; der Schwarzmarkt hat eine eigene Übersicht. Angebotene Preise können etwas außerhalb dieser Spannen liegen. Reguläre Waren reichen von etwa %1; Schwarzmarktwaren von etwa %2.

KAUFEN UND VERKAUFEN
Öffnen Sie den Handelsposten (Handeln, Strg+T) oder den Schwarzmarkt (Strg+Z). Doppelklicken Sie auf eine angebotene Ware, um sie zu kaufen, oder auf eine Ware in Ihrem Bestand, um sie zu verkaufen, und geben Sie dann die Menge ein; ein Klick auf die Höchstzahl trägt sie ins Feld ein. Sie können höchstens so viel kaufen, wie Ihr Bargeld bezahlt, wie angeboten wird und wie in Ihren Laderaum passt. Kaufen Sie mehr von einer Ware, die Sie schon an Bord haben, bleibt es bei einer Zeile im Bestand, mit dem durchschnittlich bezahlten Preis.

Eine reguläre Ware, die die Galaxie nicht kauft, können Sie im Handelsposten für $2 pro Einheit verschrotten. Der Schwarzmarkt verschrottet nichts.

LADERAUM
Jede Einheit jeder Ware, ob regulär oder vom Schwarzmarkt, belegt eine Einheit Platz in Ihrem Laderaum. Der Laderaum Ihres Schiffs (%3 Einheiten bei einem %4) ist das Höchste, was Sie tragen können; ein größeres Schiff trägt mehr.</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1: Geschwindigkeit %2
</translation>
    </message>
    <message>
        <source>HOW TO MOVE
Your current location has a red box on the map. Click another galaxy to select it as your destination: it gets a white box, and the Map Information panel shows what it supplies and demands, the fuel and time the flight needs and the bridge toll. Then press GO.

GO only works when you have the fuel and the cash for the flight. A figure you cannot afford is shown in red.

DISTANCE
Distances are measured in map squares, straight across: a neighbour to the side is 1 square away, a diagonal neighbour about 1.41, and the corners of the map about 7.81.

FUEL
Every square costs 10 units of fuel.

THE ZENTHARI BRIDGE TOLL
Every square costs $20 of toll, paid in cash when you leave: $20 to a neighbour, $28 across a diagonal, $156 from corner to corner. The longer the trip, the higher the toll.

SPEED
At standard speed a flight takes one Earth year per square. A faster ship needs less: speed 2 takes half the time, speed 3 a third and speed 4 a quarter. Ships and their speeds:
%1
INTEREST
Every flight, long or short, adds 7 % to your debt.

SPECIAL EVENTS ON THE WAY
A flight may meet a natural hazard and, separately, space pirates: each has a chance of 4 in 100 for a trip of one square, and 5 more in 100 for each further square (rounded), up to 39 in 100 for the longest trips. With black-market goods on board the IRS may stop you as well. See the Special Events page.</source>
        <translation>SO REISEN SIE
Ihr aktueller Standort hat auf der Karte einen roten Rahmen. Klicken Sie auf eine andere Galaxie, um sie als Ziel zu wählen: Sie bekommt einen weißen Rahmen, und die Karteninfo zeigt, was sie anbietet und nachfragt, wie viel Treibstoff und Zeit der Flug braucht und wie hoch die Brückenmaut ist. Dann drücken Sie LOS.

LOS funktioniert nur, wenn Sie den Treibstoff und das Bargeld für den Flug haben. Ein Wert, den Sie sich nicht leisten können, erscheint rot.

ENTFERNUNG
Entfernungen werden in Kartenfeldern gemessen, in gerader Linie: Ein seitlicher Nachbar ist 1 Feld entfernt, ein diagonaler Nachbar etwa 1.41 und die Ecken der Karte etwa 7.81.

TREIBSTOFF
Jedes Feld kostet 10 Einheiten Treibstoff.

DIE ZENTHARI-BRÜCKENMAUT
Jedes Feld kostet $20 Maut, beim Abflug bar bezahlt: $20 zum Nachbarn, $28 über die Diagonale, $156 von Ecke zu Ecke. Je länger die Reise, desto höher die Maut.

GESCHWINDIGKEIT
Bei normaler Geschwindigkeit dauert ein Flug ein Erdjahr pro Feld. Ein schnelleres Schiff braucht weniger: Geschwindigkeit 2 braucht die halbe Zeit, Geschwindigkeit 3 ein Drittel und Geschwindigkeit 4 ein Viertel. Die Schiffe und ihre Geschwindigkeiten:
%1
ZINSEN
Jeder Flug, ob lang oder kurz, schlägt 7 % auf Ihre Schulden.

BESONDERE EREIGNISSE UNTERWEGS
Auf einem Flug können Sie einer Naturgefahr und, unabhängig davon, Weltraumpiraten begegnen: Die Chance liegt jeweils bei 4 von 100 für eine Reise von einem Feld und steigt um 5 von 100 für jedes weitere Feld (gerundet), bis zu 39 von 100 für die längsten Reisen. Mit Schwarzmarktware an Bord kann Sie außerdem der IRS anhalten. Siehe die Seite Besondere Ereignisse.</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1: %2, Laderaum %3, Schilde %4, Treibstoff %5, Geschwindigkeit %6
</translation>
    </message>
    <message>
        <source>FUEL
Fuel costs $10 a unit (Buy Fuel, Ctrl+F); you can fill the tank up to your ship&apos;s fuel capacity. Every flight burns 10 units per square of distance. When your tank holds less than a flight needs, the Fuel needed figure turns red and GO stays off.

SHIELDS
Shield repairs cost $100 a unit (Repair Shield, Ctrl+R), up to your ship&apos;s shield capacity. Shields are lost to natural hazards and to space pirates. A ship whose shields reach zero is destroyed: you lose your whole cargo, are given a new %1 with 100 units of fuel and 100 of shields, and $10,000 is added to your debt. Your cash is not touched.

NEW SHIPS
Buy New Ship (Ctrl+P) sells any other ship. The shipyard takes no borrowed money: a ship&apos;s price must be covered by your net cash (cash minus debt), and is paid from your cash. Nothing is paid for your old ship. Every ship comes with a full tank and full shields, even a smaller one than before. Your cargo stays aboard; if it is more than the new hold takes, you cannot buy more until you have sold some.

The ships:
%2</source>
        <translation>TREIBSTOFF
Treibstoff kostet $10 pro Einheit (Treibstoff kaufen, Strg+F); Sie können bis zum Tankinhalt Ihres Schiffs auftanken. Jeder Flug verbraucht 10 Einheiten pro Feld Entfernung. Enthält Ihr Tank weniger, als ein Flug braucht, wird der Wert Treibstoff nötig rot, und LOS bleibt aus.

SCHILDE
Schildreparaturen kosten $100 pro Einheit (Schild reparieren, Strg+R), bis zur Schildstärke Ihres Schiffs. Schilde gehen durch Naturgefahren und Weltraumpiraten verloren. Ein Schiff, dessen Schilde auf null fallen, wird zerstört: Sie verlieren Ihre ganze Fracht, bekommen einen neuen %1 mit 100 Einheiten Treibstoff und 100 Schilden, und $10,000 kommen zu Ihren Schulden hinzu. Ihr Bargeld bleibt unberührt.

NEUE SCHIFFE
Neues Schiff kaufen (Strg+P) verkauft jedes andere Schiff. Die Werft nimmt kein geliehenes Geld: Der Preis eines Schiffs muss durch Ihr Nettobargeld (Bargeld abzüglich Schulden) gedeckt sein und wird von Ihrem Bargeld bezahlt. Für Ihr altes Schiff bekommen Sie nichts. Jedes Schiff kommt mit vollem Tank und vollen Schilden, auch ein kleineres als zuvor. Ihre Fracht bleibt an Bord; ist sie mehr, als der neue Laderaum fasst, können Sie erst wieder kaufen, wenn Sie etwas verkauft haben.

Die Schiffe:
%2</translation>
    </message>
    <message>
        <source>NATURAL HAZARDS
A black hole, an asteroid storm, a supernova, a worm hole or another anomaly may lie in your path (from 4 in 100 on a one-square trip up to 39 in 100 on the longest). You choose:
  Go around: always safe, but it costs 1 to 20 years of Earth time.
  Go through: it costs 5 to 40 shield units. If that brings your shields to zero, your ship is destroyed (see Shipyards). With 41 shield units or more you always come through.

SPACE PIRATES
Pirates may stop you with the same chance as a hazard, drawn separately, after any hazard. You choose:
  Run: the pirates catch you 36 times in 100 at speed 1, 33 at speed 2, 30 at speed 3 and 27 at speed 4.
  Dump cargo: you lose your whole cargo, but always escape unharmed.
  Call for help: the Zenthari Police arrive in time 74 times in 100. If you carry black-market goods, the police leave you to the pirates every time.
When the pirates catch you, they take your whole cargo and their fire costs you 10 to 40 shield units; at zero shields your ship is destroyed.

THE IRS
Only a ship carrying black-market goods is ever inspected. The chance, in 100, is the distance in squares times the black-market units aboard, divided by 20 and rounded up, less one: 100 units over 5 squares give 24 in 100, 20 units over 1 square give none, and past 2,000 squares times units the inspection is certain. You choose:
  Dump cargo: your whole cargo goes overboard, regular goods included; no fine, no prison.
  Run: you escape 42 times in 100 at speed 1, 44 at speed 2, 46 at speed 3 and 48 at speed 4. If caught, your whole cargo is confiscated, you are fined $1,000 to $10,000 and spend 2 to 20 years in prison.
  Plead guilty: your whole cargo is confiscated, the fine is $1,000 and the prison term 2 to 4 years.
  Hire an attorney: the fee is 20 % of your cash or $5,000, whichever is greater, and is due whatever the verdict. You are acquitted 51 times in 100 and keep your cargo; otherwise your whole cargo is confiscated, you are fined $1,000 to $10,000 and spend 2 to 20 years in prison.
Fines and fees are added to your debt, not taken from your cash. Prison years are added to the Earth time and can carry it past the end of the game.</source>
        <translation>NATURGEFAHREN
Ein Schwarzes Loch, ein Asteroidensturm, eine Supernova, ein Wurmloch oder eine andere Anomalie kann auf Ihrem Weg liegen (von 4 zu 100 auf einer Reise von einem Feld bis zu 39 zu 100 auf der längsten). Sie wählen:
  Ausweichen: immer sicher, kostet aber 1 bis 20 Jahre Erdzeit.
  Kurs halten: kostet 5 bis 40 Schildeinheiten. Fallen Ihre Schilde dadurch auf null, wird Ihr Schiff zerstört (siehe Werften). Mit 41 Schildeinheiten oder mehr kommen Sie immer durch.

WELTRAUMPIRATEN
Piraten können Sie mit derselben Chance wie eine Gefahr anhalten, getrennt ausgewürfelt, nach einer etwaigen Gefahr. Sie wählen:
  Fliehen: Die Piraten erwischen Sie 36 von 100 Mal bei Geschwindigkeit 1, 33 bei Geschwindigkeit 2, 30 bei Geschwindigkeit 3 und 27 bei Geschwindigkeit 4.
  Fracht abwerfen: Sie verlieren Ihre ganze Fracht, entkommen aber immer unversehrt.
  Hilfe rufen: Die Zenthari-Polizei kommt 74 von 100 Mal rechtzeitig. Haben Sie Schwarzmarktware an Bord, überlässt die Polizei Sie jedes Mal den Piraten.
Erwischen Sie die Piraten, nehmen sie Ihre ganze Fracht, und ihr Feuer kostet Sie 10 bis 40 Schildeinheiten; bei null Schilden wird Ihr Schiff zerstört.

DER IRS
Nur ein Schiff mit Schwarzmarktware an Bord wird je kontrolliert. Die Chance, von 100, ist die Entfernung in Feldern mal die Schwarzmarkteinheiten an Bord, geteilt durch 20 und aufgerundet, minus eins: 100 Einheiten über 5 Felder ergeben 24 von 100, 20 Einheiten über 1 Feld ergeben keine, und ab 2,000 Feldern mal Einheiten ist die Kontrolle sicher. Sie wählen:
  Fracht abwerfen: Ihre ganze Fracht geht über Bord, reguläre Waren eingeschlossen; keine Strafe, kein Gefängnis.
  Fliehen: Sie entkommen 42 von 100 Mal bei Geschwindigkeit 1, 44 bei Geschwindigkeit 2, 46 bei Geschwindigkeit 3 und 48 bei Geschwindigkeit 4. Werden Sie erwischt, wird Ihre ganze Fracht beschlagnahmt, Sie zahlen $1,000 bis $10,000 Strafe und verbringen 2 bis 20 Jahre im Gefängnis.
  Schuldig bekennen: Ihre ganze Fracht wird beschlagnahmt, die Strafe beträgt $1,000 und die Haft 2 bis 4 Jahre.
  Einen Anwalt nehmen: Das Honorar beträgt 20 % Ihres Bargelds oder $5,000, je nachdem, was mehr ist, und ist unabhängig vom Urteil fällig. Sie werden 51 von 100 Mal freigesprochen und behalten Ihre Fracht; sonst wird Ihre ganze Fracht beschlagnahmt, Sie zahlen $1,000 bis $10,000 Strafe und verbringen 2 bis 20 Jahre im Gefängnis.
Strafen und Honorare kommen zu Ihren Schulden hinzu, sie werden nicht von Ihrem Bargeld genommen. Haftjahre kommen zur Erdzeit hinzu und können sie über das Spielende hinaustragen.</translation>
    </message>
    <message>
        <source>A FEW TIPS
- Travel short distances. Fuel, toll and time grow with the distance, and so do the chances of hazards, pirates and the IRS.
- Check the normal goods prices before you buy: a price near the top of its range leaves little profit.
- Make sure a galaxy buys what you buy. Use the S/D search (F2) before you load up, and remember that prices are drawn anew on every flight.
- Do not carry many black-market goods far: the IRS chance grows with both.
- Keep your shields above 40 if you like to go through hazards.
- Watch your debt. At 7 % per flight, a loan grows fast; repay it when the cash is not earning more.
- Keep an eye on the Earth time. The game ends at the first GO after the end year, and a long prison term or a detour can bring that day closer than you think.</source>
        <translation>EIN PAAR TIPPS
- Reisen Sie kurze Strecken. Treibstoff, Maut und Zeit wachsen mit der Entfernung, ebenso die Chancen auf Gefahren, Piraten und den IRS.
- Prüfen Sie die normalen Warenpreise, bevor Sie kaufen: Ein Preis nahe der Obergrenze seiner Spanne lässt wenig Gewinn.
- Achten Sie darauf, dass eine Galaxie kauft, was Sie kaufen. Nutzen Sie die A/N-Suche (F2), bevor Sie laden, und denken Sie daran, dass die Preise bei jedem Flug neu ausgewürfelt werden.
- Fliegen Sie nicht viel Schwarzmarktware weit: Die Chance auf den IRS wächst mit beidem.
- Halten Sie Ihre Schilde über 40, wenn Sie gern durch Gefahren fliegen.
- Behalten Sie Ihre Schulden im Auge. Bei 7 % pro Flug wächst ein Kredit schnell; zahlen Sie ihn zurück, wenn das Bargeld nicht mehr einbringt.
- Behalten Sie die Erdzeit im Auge. Das Spiel endet beim ersten LOS nach dem Endjahr, und eine lange Haftstrafe oder ein Umweg kann diesen Tag näher bringen, als Sie denken.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>Werften</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>Besondere Ereignisse</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Strategien</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Sie wollten hindurch, aber Ihr Schiff wurde ZERSTÖRT! Sie bekommen einen neuen Planetenhüpfer, und Ihre Schulden steigen um $10,000!</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Sie wollten entkommen, aber Ihr Schiff wurde ZERSTÖRT! Sie bekommen einen neuen Planetenhüpfer, und Ihre Schulden steigen um $10,000!</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>Ihre Fracht ist über Bord, bevor der IRS an Bord kommt. Der Ermittler stapft wütend zurück zu seinem Schiff.</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Der IRS erwischt Sie und beschlagnahmt Ihre Fracht! Sie müssen $%1 Strafe zahlen und %2 Jahre ins Gefängnis.</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>Sie entkommen dem IRS, fragen sich aber, wie lange es dauert, bis er Sie wieder aufspürt.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>Sie wurden des Besitzes illegaler Waren schuldig gesprochen! Der Richter ist milde: $%1 Strafe und %2 Jahre Gefängnis.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Sie wurden des Besitzes illegaler Fracht schuldig gesprochen! Sie müssen $%1 Strafe zahlen und %2 Jahre ins Gefängnis.</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>Ihr Anwalt erwirkt einen Freispruch aus formalen Gründen!</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>%1 wurde entdeckt. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>Sie sind der Gefahr ausgewichen, aber es hat Sie %1 Jahre Ihrer kostbaren Zeit gekostet!</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>Sie sind hindurchgeflogen, aber es hat Sie %1 Schildeinheiten gekostet!</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Die Piraten schießen %1 Schildeinheiten weg, holen Sie ein und nehmen Ihre Fracht!</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>Sie entkommen den Piraten, hören aber über Funk die Worte „Nächstes Mal …“.</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>Ihre Fracht wurde abgeworfen. Die Piraten halten an, um sie einzusammeln, und Sie können entkommen.</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>Die Behörden kommen, finden aber Schwarzmarktware an Bord und überlassen Sie den Piraten.</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>Die Zenthari-Polizei kommt gerade rechtzeitig, um Sie zu retten. Als die Piraten abgeführt werden, hören Sie einen sagen, dass Sie jetzt ein gezeichneter Mann sind!</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Die Zenthari-Polizei kommt nicht rechtzeitig; die Piraten schießen %1 Schildeinheiten weg, holen Sie ein und nehmen Ihre Fracht!</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>Handelsposten %1</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>Schwarzmarkt %1</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>Fehler: In die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>Fehler: Die Datei gibt es nicht, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Zenthari-Trader-Spielstände (*.zht)</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>weder HOME noch XDG_DATA_HOME ist gesetzt</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>Solange Ihr Bargeld unter $0 liegt, können Sie nichts kaufen.</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>Ihr Bargeld reicht nicht für eine einzige Einheit.</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>Nicht genug Bargeld für %1 Einheiten: Sie können %2 kaufen.</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>Hier sind nur %1 zu haben.</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>Hier ist nichts mehr zu haben.</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>Im Laderaum ist nur noch Platz für %1.</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>Der Laderaum ist voll.</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>In den Tank passen nur noch %1.</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>Der Tank ist voll.</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>Den Schilden fehlen nur noch %1.</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>Die Schilde sind bei voller Stärke.</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>Sie besitzen nur %1.</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>Sie haben nichts mehr davon zu verkaufen.</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>Diese Galaxie kauft nur noch %1.</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>Diese Galaxie kauft nichts mehr davon.</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>Die Bank leiht Ihnen höchstens noch %1.</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>Die Bank leiht Ihnen nichts mehr, bis Sie einen Teil der Schulden zurückzahlen.</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>Nur ganze Zahlen sind erlaubt.</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>Ein Betrag kann nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>Verkaufen Sie mindestens eine Einheit.</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>Sie schulden der Bank nichts.</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>Sie schulden nur %1.</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>Sie haben kein Bargeld zum Zurückzahlen.</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>Sie haben nur %1 Bargeld.</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>Das Bargeld kann %1 nicht übersteigen.</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>Dieses Schiff gibt es nicht.</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>Sie fliegen dieses Schiff bereits.</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>Ihr Nettobargeld von %1 deckt seinen Preis von %2 nicht.</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>%1 %2 kaufen</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>%1 %2 verkaufen</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>%1 %2 verschrotten</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>%1 Treibstoffeinheiten kaufen</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>%1 Schildeinheiten reparieren</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>%1 leihen</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>%1 zurückzahlen</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>%1 kaufen</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>%1 kaufen</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>Keine Nachfrage</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>Leider gibt es hier keine Nachfrage nach dieser Ware. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>Fracht verschrotten ($2 pro Einheit).</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>Lieber nicht</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>Hier klicken und ziehen, um das Fenster zu verschieben.</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>Angebot / Nachfrage</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>Normale Waren</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>Schwarzmarktwaren</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>Ware wählen</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>Anbietende Galaxien</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>Nachfragende Galaxien</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>Anbietende Galaxien sind auf der Karte grün markiert, nachfragende rot.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>Ware wählen:</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>Anbietende Galaxien:</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>Nachfragende Galaxien:</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>Treibstoff kaufen</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>Abteilung Betankung</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>Aktueller Treibstoff:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Tankinhalt:</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>Treibstoff kostet $10 pro Einheit</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>Treibstoffeinheiten kaufen:</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>Treibstoffeinheiten zum Kaufen</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>Höchstens kaufbare Einheiten:</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>Schildreparatur kaufen</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>Abteilung Schildauffrischung</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>Aktuelle Schilde:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Schildstärke:</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>Schilde kosten $100 pro Einheit</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>Schildeinheiten kaufen:</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>Schildeinheiten zum Kaufen</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>Höchstens kaufbare Einheiten:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Zenthari-Werften</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>Weltraumpiraten</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>Weltraumpiraten an Backbord voraus!!! Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>Fliehen (Erfolg hängt von der Geschwindigkeit des Schiffs ab).</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>Fracht abwerfen (die Piraten bekommen die Fracht, Sie behalten Ihr Leben).</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>Hilfe rufen (Erfolg ungewiss; sinnlos, wenn Sie Schwarzmarktware geladen haben).</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>Spieldauer festlegen</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>Kurz (endet im Jahr 2400)</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>Normal (endet im Jahr 2700)</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>Lang (endet im Jahr 3500)</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>Neues Spiel beginnen</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Neues Spiel starten</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** Anleitung **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>Kurze Spiele</translation>
    </message>
    <message>
        <source>short</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>Normale Spiele</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>Lange Spiele</translation>
    </message>
    <message>
        <source>long</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Begonnene Spiele</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>Bestes Vermögen</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>Durchschnittsvermögen</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>Letztes Vermögen</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>Verlorene Schiffe</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>Bester Einzelverkauf</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>Vermögen der letzten Spiele</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Es wurde noch kein Spiel beendet.</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>Statistik &amp;löschen</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>Spiel %1 (%2)</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>Die Statistik aller bisher gespielten Spiele löschen?</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>A/N</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>Angebot/Nachfrage-Suche</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Bietet an:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Fragt nach:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Bargeld:</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>Erdzeit:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Schulden:</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>Treibstoff (aktuell/max.):</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>Schilde (aktuell/max.):</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>Handelsposten</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>Schwarzmarkthandel</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>Waren im Angebot:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>Gesuchte Waren:</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>Ihr Bestand:</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>Gekauft für:</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>Gekauft für:</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>Doppelklicken Sie auf eine angebotene Ware, um sie zu kaufen, oder auf eine Ware in Ihrem Bestand, um sie zu verkaufen. Danach bestätigen Sie den Auftrag und geben die Menge ein.</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>Normale &amp;Warenpreise</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>Leider gibt es hier keine Nachfrage nach dieser Ware.</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>noch nichts</translation>
    </message>
</context>
</TS>
