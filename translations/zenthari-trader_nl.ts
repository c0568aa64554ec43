<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>Over Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>Versie 1.0

Een handelsspel tussen de zestien sterrenstelsels
van het Zenthari-universum.

Gemaakt door het team van Zenthari Trader.
Beelden en geluiden gemaakt met het eigen gereedschap van het spel.</translation>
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
        <translation>De bank</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>7% per aardjaar</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Contanten:</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>Huidige schuld:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Rentevoet:</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>Max. lening:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Acties:</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>Te lenen bedrag</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>Af te lossen bedrag</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Lenen</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>Aflossen</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>Lening afsluiten:</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>Aflossen:</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>Klik op de huidige schuld of de maximale lening om dat bedrag in het bijbehorende vak te zetten</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>Zenthari Bank</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>Je kunt niet meer dan $50,000 lenen</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>Planeethopper</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Vrachtkaravel</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galactisch galjoen</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fregat klasse I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fregat klasse II</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>Fregat klasse III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>Zenthari Intrepid!</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Nieuw schip kopen</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>Huidig schip:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Contanten:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Schuld:</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>Netto contanten:</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>Zenthari Scheepswerven accepteert geen geleend geld van een bank. Je kunt schepen alleen met je netto contanten (links) kopen.</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>Kies een schip</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>Kies een schip:</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>Technische gegevens:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Prijs:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>Laadruimte:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Tankinhoud:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Schildcapaciteit:</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>Gekozen schip kopen</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Zenthari Scheepswerven</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>Afdeling Nieuwe Schepen</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>Logboek van de kapitein</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>Getoonde boekingen</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Alle boekingen</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Tonen:</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Kasboek</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>Winst op alle verkopen:</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>Betaalde tol:</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>Betaalde rente:</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>Vracht verloren bij voorvallen:</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>Boetes, kosten en schepen:</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>Beste deal:</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>Slechtste deal:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xporteren...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>Kas&amp;boek</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>Vermogen, contanten en schuld na elke vlucht</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>Aardtijd (jaren)</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>Er is nog geen spel begonnen.</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>&amp;Vermogen</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Contanten</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schuld</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreedte</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Webservers</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Glasvezelkabel</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentratoren</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Moederborden</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>21&quot; LCD-monitoren</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSL-modems</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Kabelmodems</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexers</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Videokaarten</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Routers</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Laserprinters</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanners</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Dvd-branders</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Protocolomzetters</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Harde schijven</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Geluidskaarten</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Chipkaarten</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Webcams</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>56k-modems</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Cafeïne</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Wachtwoordlijsten</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>Gereviseerd RAM</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Gekraakte software</translation>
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
        <translation>Planeethopper</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Vrachtkaravel</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galactisch galjoen</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fregat klasse I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fregat klasse II</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>Fregat klasse III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>Zenthari Intrepid</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>Een zwart gat</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>Een asteroïdenstorm</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>Een supernova</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>Een wormgat</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>Een onbekende ruimtelijke anomalie</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Purchase</source>
        <translation>Aankoop</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>Afdeling Inkoop</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>Product kopen:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prijs:</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>Beschikbaar aantal:</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>Vrije laadruimte:</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>Maximaal te kopen:</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>Hoeveel kopen?</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>Te kopen aantal</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kopen</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkopen</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>Afdeling Verkoop</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>Product verkopen:</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>In bezit:</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>Gevraagd aantal:</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>Maximaal te verkopen:</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>Hoeveel verkopen?</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>Te verkopen aantal</translation>
    </message>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>Klik op het maximum om het in het vak te zetten!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>Handelaar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>Eindvermogen:</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>Nieuwe topscore!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spel voorbij!</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>Gefeliciteerd! Je hebt een plaats verdiend op de topscorelijst van de Zenthari-handelaren!</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>Helaas, je score was niet hoog genoeg voor de topscorelijst.</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>De topscorelijst kon niet in %1 worden opgeslagen. De eerder opgeslagen lijst blijft bewaard.</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>&amp;Logboek bekijken</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>Er is geen map voor je bestanden: %1.</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>Je bestanden kunnen niet in %1 worden bewaard: dit pad %2.</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>Nieuwe topscores worden getoond maar niet bewaard, en de vensters voor opslaan en openen beginnen in je persoonlijke map.</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>Het topscorebestand %1 %2. Het blijft onaangeroerd: nieuwe topscores worden getoond maar niet bewaard.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>Het topscorebestand %1 is beschadigd. De scores die gelezen konden worden, blijven bewaard; het beschadigde bestand wordt als %2 bewaard wanneer de lijst de volgende keer wordt opgeslagen.</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Logboek exporteren</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>Het lopende spel is verdwenen: %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>Het lopende spel kon niet worden gelezen: %1.
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Het bestand blijft waar het is.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Het is bewaard als %1.</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>Logboek van de kapitein: %1. Het logboek begint hier opnieuw.</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>het logboek van de kapitein kon niet naast %1 worden geschreven</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>de statistieken konden niet in %1 worden geschreven</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>Het statistiekenbestand %1 was beschadigd. De statistieken beginnen opnieuw.</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>Het statistiekenbestand %1 was beschadigd en is bewaard als %2. De statistieken beginnen opnieuw.</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>Korte spellen:</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>Normale spellen:</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>Lange spellen:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Topscores van Zenthari Trader</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>WAUW!</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>Controle door de IRS</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>Er zijn bij je illegale goederen gevonden waarover geen belasting is betaald. Wat wil je doen?</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>Vracht dumpen (geen bewijs, geen misdaad).</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>VLUCHTEN!  (kost niets als het lukt, maar heel slecht als je gepakt wordt).</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>Schuld bekennen (levert meestal een lichtere straf op).</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>Een advocaat inhuren (kost 20% van je contanten of $5,000, wat het hoogst is; kans op succes wisselt).</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>Vonnis vellen</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>Aardtijd</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Sterrenstelsel</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>Wat er gebeurde</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>Inkomsten</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>Uitgaven</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>Schuldwijziging</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Winst</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Contanten</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schuld</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation> (zwarte markt)</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>%1 eenheden vracht verloren</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>%1 eenheden vracht overboord gegooid</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>%1 eenheden vracht geroofd</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>%1 eenheden vracht in beslag genomen</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>%1 schildeenheden verloren</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>schip vernietigd en vervangen door een Planeethopper</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>%1 op de schuld</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>%1 jaar verloren</translation>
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
        <translation>gevaar</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>Omheen gevlogen: %1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>Erdoorheen gevlogen: %1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>Aan de piraten ontsnapt</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>Voor de piraten gevlucht en ingehaald</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>Voor de piraten gevlucht en ontkomen</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>Om hulp geroepen; de piraten sloegen eerst toe</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>Om hulp geroepen; de politie was op tijd</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>Vracht gedumpt voordat de IRS aan boord kwam</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>Voor de IRS gevlucht en gepakt</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>Voor de IRS gevlucht en ontkomen</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>Schuld bekend tegenover de IRS</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>Advocaat ingehuurd en vrijgesproken</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>Advocaat ingehuurd en veroordeeld</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>Vluchten</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>Bank en winkels</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>%1 %2 gekocht à %3</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>%1 %2 verkocht à %3</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>%1 %2 gesloopt à %3</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>%1 geleend</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>%1 afgelost</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>%1 eenheden brandstof gekocht</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>%1 schildeenheden gerepareerd</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>%1 gekocht voor %2; %3 bracht %4 op</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>Vertrokken naar %1: tol %2, rente %3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>; de consumententrends sloegen om</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>Geland in %1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>CONSUMENTENTRENDS SLAAN OM!! AANBOD EN VRAAG VAN ALLE STERRENSTELSELS VERANDEREN!</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spel openen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Handelen</translation>
    </message>
    <message>
        <source>Black Market</source>
        <translation>Zwarte markt</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>Brandstof kopen</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>Schild repareren</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Nieuw schip kopen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spel op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>Spel &amp;openen</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Topscores</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>&amp;Naar gekozen bestemming vliegen</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Handelspost</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>&amp;Zwarte markt</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>&amp;Schild repareren</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>Vracht&amp;modules kopen</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>B&amp;randstof kopen</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>Nieuw schi&amp;p kopen</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>&amp;Databank</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>&amp;Aanbod/vraag zoeken</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Normale goederenprijzen</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>&amp;Over Zenthari Trader</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Aan</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>Het spel kan niet starten:
%1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Stat&amp;istieken</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>&amp;Logboek van de kapitein</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>Het lopende spel kan niet in %1 worden bewaard. Sla het op met Bestand › Spel opslaan voordat je stopt.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Op&amp;nieuw: %1</translation>
    </message>
</context>
<context>
    <name>zt::MapView</name>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>, current location</source>
        <translation>, huidige locatie</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>, gekozen bestemming</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>, biedt het gezochte product aan</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>, vraagt om het gezochte product</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>is geen afbeelding die het spel kan lezen</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>is een afbeelding van %1 x %2 pixels, veel meer dan het spel tekent</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2; het spel gaat zonder verder</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>Natuurgevaar</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>Omheen vliegen (altijd veilig, maar kost tijd).</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>Koers houden (sneller, maar kan schildschade of vernietiging opleveren).</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>VOORUIT!</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Caffeine</source>
        <translation>Cafeïne</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Wachtwoordlijsten</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>Gereviseerd RAM</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Gekraakte software</translation>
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
        <translation>Prijzen zwarte markt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>Bandbreedte</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Webservers</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Glasvezelkabel</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentratoren</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Moederborden</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>21&quot; LCD-monitoren</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSL-modems</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Kabelmodems</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexers</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Videokaarten</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Routers</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Laserprinters</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanners</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Dvd-branders</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Protocolomzetters</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Harde schijven</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Geluidskaarten</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Chipkaarten</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Webcams</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>56k-modems</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>Normale goederenprijzen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>Gids voor Zenthari-handelaren</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>Normale prijsklasse</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>Hier kun je alleen getallen typen.</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>Kaartinfo (klik op een sterrenstelsel):</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>VERTREK</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>Gekozen locatie:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Biedt aan:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Vraagt:</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>Benodigde brandstof:</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>Benodigde tijd:</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>Zenthari-brugtol:</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>Niet genoeg brandstof</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>Niet genoeg contanten</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>%1 (%2) tot %3 (%4)</translation>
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
        <translation>Het is het jaar 2300. Je bent een nieuwe handelaar in het Zenthari-universum, met een verouderde %1, $5,000 aan contanten, geen schulden, 100 eenheden brandstof en 100 eenheden schild, geparkeerd bij %2.

JE MISSIE
Koop goederen waar ze goedkoop zijn, vlieg ze naar waar ze gewild zijn en verkoop ze duur. Onderweg krijg je te maken met bankleningen, grotere en snellere schepen, schilden en brandstof, natuurgevaren, ruimtepiraten en de Zenthari-belastingdienst (de IRS).

HET UNIVERSUM
Zestien sterrenstelsels liggen willekeurig verspreid over een kaart van 6 kolommen bij 7 rijen. Elk stelsel verkoopt vier van de 20 gewone goederen en koopt vier andere, en heeft een zwarte markt die twee van de 6 zwartemarktgoederen verkoopt en twee andere koopt.

DE SPEELDUUR
Als je een nieuw spel begint, kies je de speelduur:
  Kort:    het spel eindigt na het jaar 2400.
  Normaal: het spel eindigt na het jaar 2700.
  Lang:    het spel eindigt na het jaar 3500.
De aardtijd loopt door met elke vlucht, en met sommige tegenslagen. De eerste keer dat je op VERTREK drukt nadat de aardtijd het eindjaar is gepasseerd, is het spel voorbij (staat de tijd precies op het eindjaar, dan mag je nog één keer vliegen).

SCORE
Je vermogen is je contanten, min je schuld, plus elke eenheid vracht aan boord, gewaardeerd tegen de prijs die je ervoor betaald hebt. Elke speelduur heeft een eigen topscorelijst met drie plaatsen; een vermogen boven een van die scores levert je een plaats op.

DE BANK
De Zenthari Bank (Bank, Ctrl+B) leent je geld en neemt het op elk moment tussen twee vluchten terug. Je mag lenen zolang je schuld $50,000 of minder blijft. Elke vlucht telt 7% rente bij je schuld op, hoe lang of kort de vlucht ook is; geleend geld moet tussen twee vluchten dus meer opbrengen dan dat. Aflossingen gaan van je contanten af.

OPSLAAN
Bestand &gt; Spel opslaan (Ctrl+S) schrijft je spel naar een bestand; Bestand &gt; Spel openen (Ctrl+O) speelt verder vanuit zo&apos;n bestand.</translation>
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
        <translation>VRAAG EN AANBOD
Elk sterrenstelsel biedt vier van de 20 gewone goederen aan (verkoopt ze) en vraagt om vier andere (koopt ze); zijn zwarte markt verkoopt twee van de 6 zwartemarktgoederen en koopt twee andere. Je kunt een product alleen verkopen waar er vraag naar is.

Elke vlucht, waarheen ook, bepaalt alle prijzen en aantallen in het universum opnieuw; de prijzen die je voor vertrek zag, zijn bij aankomst dus veranderd. Af en toe (bij 4 van de 100 vluchten) slaan de consumententrends om: elk sterrenstelsel biedt dan andere goederen aan en vraagt om andere.

HANDELSPLAATSEN VINDEN
Klik op een sterrenstelsel op de kaart om te zien wat het aanbiedt en vraagt. Om elk sterrenstelsel te vinden dat in één product handelt, druk je op de knop A/V, kies je Databank &gt; Aanbod/vraag zoeken of druk je op F2: de sterrenstelsels die het product aanbieden, krijgen op de kaart een groene rand, die erom vragen een rode.

WAT IS EEN EERLIJKE PRIJS?
Databank &gt; Normale goederenprijzen (ook een knop in de handelspost) toont de gebruikelijke prijsklasse van elk gewoon product; de zwarte markt heeft een eigen gids. Aangeboden prijzen kunnen iets buiten deze prijsklassen liggen. Gewone goederen gaan van ongeveer %1; zwartemarktgoederen van ongeveer %2.

KOPEN EN VERKOPEN
Open de handelspost (Handelen, Ctrl+T) of de zwarte markt (Ctrl+Z). Dubbelklik op een product dat te koop is om het te kopen, of op een product in je voorraad om het te verkopen, en typ dan het aantal; klik op het maximum om het in het vak te zetten. Je kunt hoogstens kopen wat je met je contanten kunt betalen, wat er te koop is en wat er in je laadruim past. Koop je meer van een product dat je al aan boord hebt, dan blijft het één regel in je voorraad, met de gemiddelde prijs die je betaald hebt.

Een gewoon product dat het sterrenstelsel niet koopt, kun je in de handelspost laten slopen voor $2 per eenheid. De zwarte markt sloopt niets.

LAADRUIMTE
Elke eenheid van elk product, gewoon of van de zwarte markt, neemt één eenheid ruimte in je laadruim in. De laadruimte van je schip (%3 eenheden voor een %4) is het maximum dat je kunt meenemen; een groter schip neemt meer mee.</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1: snelheid %2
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
        <translation>ZO REIS JE
Je huidige locatie heeft een rood kader op de kaart. Klik op een ander sterrenstelsel om het als bestemming te kiezen: het krijgt een wit kader, en het paneel Kaartinfo toont wat het aanbiedt en vraagt, hoeveel brandstof en tijd de vlucht kost en hoe hoog de brugtol is. Druk dan op VERTREK.

VERTREK werkt alleen als je de brandstof en de contanten voor de vlucht hebt. Een waarde die je niet kunt betalen, wordt rood weergegeven.

AFSTAND
Afstanden worden gemeten in kaartvakken, in een rechte lijn: een buur ernaast ligt 1 vak verderop, een diagonale buur ongeveer 1.41, en de hoeken van de kaart ongeveer 7.81 van elkaar.

BRANDSTOF
Elk vak kost 10 eenheden brandstof.

DE ZENTHARI-BRUGTOL
Elk vak kost $20 tol, contant betaald bij vertrek: $20 naar een buur, $28 diagonaal, $156 van hoek tot hoek. Hoe langer de reis, hoe hoger de tol.

SNELHEID
Op standaardsnelheid duurt een vlucht één aardjaar per vak. Een sneller schip heeft minder nodig: snelheid 2 doet er de helft van de tijd over, snelheid 3 een derde en snelheid 4 een kwart. De schepen en hun snelheden:
%1
RENTE
Elke vlucht, lang of kort, telt 7% bij je schuld op.

BIJZONDERE GEBEURTENISSEN ONDERWEG
Tijdens een vlucht kun je een natuurgevaar en, los daarvan, ruimtepiraten tegenkomen: de kans is telkens 4 op 100 bij een reis van één vak, en 5 op 100 meer voor elk volgend vak (afgerond), tot 39 op 100 bij de langste reizen. Met zwartemarktgoederen aan boord kan ook de IRS je aanhouden. Zie de pagina Gebeurtenissen.</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1: %2, vracht %3, schild %4, brandstof %5, snelheid %6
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
        <translation>BRANDSTOF
Brandstof kost $10 per eenheid (Brandstof kopen, Ctrl+F); je kunt de tank vullen tot de tankinhoud van je schip. Elke vlucht verbruikt 10 eenheden per vak afstand. Zit er minder in je tank dan een vlucht nodig heeft, dan wordt de waarde Benodigde brandstof rood en blijft VERTREK uitgeschakeld.

SCHILDEN
Schildreparaties kosten $100 per eenheid (Schild repareren, Ctrl+R), tot de schildcapaciteit van je schip. Schild gaat verloren door natuurgevaren en ruimtepiraten. Een schip waarvan het schild nul bereikt, wordt vernietigd: je verliest je hele vracht, krijgt een nieuwe %1 met 100 eenheden brandstof en 100 eenheden schild, en er komt $10,000 bij je schuld. Je contanten blijven onaangeroerd.

NIEUWE SCHEPEN
Bij Nieuw schip kopen (Ctrl+P) koop je elk ander schip. De werf accepteert geen geleend geld: de prijs van een schip moet gedekt zijn door je netto contanten (contanten min schuld) en wordt van je contanten betaald. Voor je oude schip krijg je niets. Elk schip komt met een volle tank en een vol schild, ook een kleiner schip dan je vorige. Je vracht blijft aan boord; is het meer dan het nieuwe laadruim bevat, dan kun je pas weer kopen als je iets verkocht hebt.

De schepen:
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
        <translation>NATUURGEVAREN
Een zwart gat, een asteroïdenstorm, een supernova, een wormgat of een andere anomalie kan op je route liggen (van 4 op 100 bij een reis van één vak tot 39 op 100 bij de langste). Je kiest:
  Omheen vliegen: altijd veilig, maar het kost 1 tot 20 jaar aardtijd.
  Koers houden: het kost 5 tot 40 schildeenheden. Zakt je schild daardoor naar nul, dan wordt je schip vernietigd (zie Scheepswerven). Met 41 schildeenheden of meer kom je er altijd doorheen.

RUIMTEPIRATEN
Piraten kunnen je aanhouden met dezelfde kans als een gevaar, apart bepaald, na een eventueel gevaar. Je kiest:
  Vluchten: de piraten pakken je 36 van de 100 keer bij snelheid 1, 33 bij snelheid 2, 30 bij snelheid 3 en 27 bij snelheid 4.
  Vracht dumpen: je verliest je hele vracht, maar ontkomt altijd ongedeerd.
  Om hulp roepen: de Zenthari-politie is 74 van de 100 keer op tijd. Vervoer je zwartemarktgoederen, dan laat de politie je elke keer aan de piraten over.
Als de piraten je pakken, nemen ze je hele vracht mee en kost hun vuur je 10 tot 40 schildeenheden; bij een schild van nul wordt je schip vernietigd.

DE IRS
Alleen een schip met zwartemarktgoederen aan boord wordt ooit gecontroleerd. De kans, op 100, is de afstand in vakken maal het aantal zwartemarkteenheden aan boord, gedeeld door 20 en naar boven afgerond, min één: 100 eenheden over 5 vakken geeft 24 op 100, 20 eenheden over 1 vak geeft geen kans, en boven 2,000 vakken maal eenheden is de controle zeker. Je kiest:
  Vracht dumpen: je hele vracht gaat overboord, gewone goederen inbegrepen; geen boete, geen gevangenis.
  Vluchten: je ontkomt 42 van de 100 keer bij snelheid 1, 44 bij snelheid 2, 46 bij snelheid 3 en 48 bij snelheid 4. Word je gepakt, dan wordt je hele vracht in beslag genomen, krijg je een boete van $1,000 tot $10,000 en zit je 2 tot 20 jaar in de gevangenis.
  Schuld bekennen: je hele vracht wordt in beslag genomen, de boete is $1,000 en de gevangenisstraf 2 tot 4 jaar.
  Een advocaat inhuren: het honorarium is 20% van je contanten of $5,000, wat het hoogst is, en moet betaald worden wat het vonnis ook is. Je wordt 51 van de 100 keer vrijgesproken en houdt je vracht; anders wordt je hele vracht in beslag genomen, krijg je een boete van $1,000 tot $10,000 en zit je 2 tot 20 jaar in de gevangenis.
Boetes en honoraria worden bij je schuld opgeteld, niet van je contanten afgehaald. Gevangenisjaren worden bij de aardtijd opgeteld en kunnen die voorbij het einde van het spel brengen.</translation>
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
        <translation>ENKELE TIPS
- Reis korte afstanden. Brandstof, tol en tijd groeien met de afstand, en de kans op gevaren, piraten en de IRS ook.
- Bekijk de normale goederenprijzen voordat je koopt: een prijs vlak bij de bovengrens van de prijsklasse laat weinig winst over.
- Zorg dat een sterrenstelsel koopt wat jij koopt. Gebruik de A/V-zoekfunctie (F2) voordat je inlaadt, en onthoud dat de prijzen bij elke vlucht opnieuw worden bepaald.
- Vervoer niet veel zwartemarktgoederen ver: de kans op de IRS groeit met allebei.
- Houd je schild boven 40 als je graag door gevaren heen vliegt.
- Let op je schuld. Met 7% per vlucht groeit een lening snel; los hem af als het geld niet meer opbrengt.
- Houd de aardtijd in de gaten. Het spel eindigt de eerste keer dat je na het eindjaar op VERTREK drukt, en een lange gevangenisstraf of een omweg kan die dag dichterbij brengen dan je denkt.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>Scheepswerven</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Strategieën</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Je probeerde erdoorheen te komen, maar je schip werd VERNIETIGD! Je hebt een nieuwe Planeethopper gekregen en je schuld is met $10,000 verhoogd!</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Je probeerde te ontkomen, maar je schip werd VERNIETIGD! Je hebt een nieuwe Planeethopper gekregen en je schuld is met $10,000 verhoogd!</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>Je vracht is overboord voordat de IRS aan boord kan komen. De inspecteur stampt woedend terug naar zijn schip.</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>De IRS pakt je en neemt je vracht in beslag! Je krijgt een boete van $%1 en moet %2 jaar de gevangenis in.</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>Je weet de IRS te ontkomen, maar vraagt je af hoe lang het duurt voordat ze je weer vinden.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>Je bent schuldig bevonden aan het bezit van illegale goederen! De rechter is mild: een boete van $%1 en %2 jaar gevangenisstraf.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Je bent schuldig bevonden aan het bezit van illegale vracht! Je krijgt een boete van $%1 en moet %2 jaar de gevangenis in.</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>Je advocaat krijgt je vrij op een vormfout!</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>%1 gedetecteerd. Wat wil je doen?</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>Je bent om het gevaar heen gevlogen, maar het kostte je %1 jaar van je kostbare tijd!</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>Je bent erdoorheen gevlogen, maar het kostte je %1 schildeenheden!</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>De piraten schieten %1 schildeenheden weg, halen je in en nemen je vracht mee!</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>Je ontkomt aan de piraten, maar hoort over de radio: &quot;Volgende keer...&quot;</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>Je vracht is overboord gegooid. De piraten stoppen om alles op te pikken, zodat jij kunt ontsnappen.</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>De autoriteiten komen, maar vinden goederen van de zwarte markt aan boord en laten je aan de piraten over.</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>De Zenthari-politie komt net op tijd om je te redden. Terwijl ze worden afgevoerd, hoor je een van de piraten zeggen dat je vanaf nu een gezocht man bent!</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>De Zenthari-politie is niet op tijd; de piraten schieten %1 schildeenheden weg, halen je in en nemen je vracht mee!</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>Handelspost %1</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>Zwarte markt %1</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>Fout: kan niet naar het bestand schrijven.</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>Fout: het bestand bestaat niet of is beschadigd.</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Zenthari Trader-bestanden (*.zht)</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>is geen volledig pad</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>is geen map</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>is een koppeling naar niets</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>HOME noch XDG_DATA_HOME is ingesteld</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>ontbreekt</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>Je kunt niets kopen zolang je contanten onder $0 zijn.</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>Je contanten zijn niet genoeg voor één eenheid.</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>Niet genoeg contanten voor %1 eenheden: je kunt er %2 kopen.</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>Hier zijn er maar %1 te koop.</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>Hier is niets meer te koop.</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>De laadruimte heeft nog maar plaats voor %1.</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>De laadruimte is vol.</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>In de tank past nog maar %1.</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>De tank is vol.</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>Het schild heeft nog maar %1 nodig.</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>Het schild is op volle sterkte.</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>Je hebt er maar %1.</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>Je hebt er niets meer van om te verkopen.</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>Dit sterrenstelsel koopt er nog maar %1.</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>Dit sterrenstelsel koopt er niets meer van.</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>De bank leent je hooguit nog %1.</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>De bank leent je niets meer tot je een deel van de schuld terugbetaalt.</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>Alleen hele getallen zijn toegestaan.</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>Een bedrag kan niet onder 0 liggen.</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>Verkoop minstens één eenheid.</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>Je bent de bank niets schuldig.</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>Je bent maar %1 schuldig.</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>Je hebt geen contanten om mee af te lossen.</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>Je hebt maar %1 aan contanten.</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>Je contanten kunnen niet boven %1 komen.</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>Dat schip bestaat niet.</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>Je vliegt al met dit schip.</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>Je netto contanten van %1 dekken de prijs van %2 niet.</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>Aankoop van %1 %2</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>Verkoop van %1 %2</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>Sloop van %1 %2</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>Aankoop van %1 brandstofeenheden</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>Reparatie van %1 schildeenheden</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>Lening van %1</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>Aflossing van %1</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>Aankoop van een %1</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>Aankoop van een %1</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>Geen vraag</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>Helaas, er is hier geen vraag naar dat product. Wat wil je doen?</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>Vracht laten slopen (levert $2 per eenheid op).</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>Laat maar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>Klik hier en sleep om dit venster te verplaatsen.</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>Aanbod / vraag zoeken</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>Normale goederen</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>Zwarte markt</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>Kies een product</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>Aanbiedende sterrenstelsels</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>Vragende sterrenstelsels</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>Aanbiedende sterrenstelsels zijn op de kaart groen gemarkeerd, vragende rood.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>Kies een product:</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>Aanbiedende sterrenstelsels:</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>Vragende sterrenstelsels:</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>Brandstof kopen</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>Afdeling Tanken</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>Huidige brandstof:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Tankinhoud:</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>Brandstof kost $10 per eenheid</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>Brandstofeenheden kopen:</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>Te kopen brandstofeenheden</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>Maximaal te kopen eenheden:</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>Schildreparatie kopen</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>Afdeling Schildherstel</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>Huidig schild:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Schildcapaciteit:</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>Schild kost $100 per eenheid</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>Schildeenheden kopen:</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>Te kopen schildeenheden</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>Maximaal te kopen eenheden:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kopen</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Zenthari Scheepswerven</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>Ruimtepiraten</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>Ruimtepiraten aan bakboord voor de boeg!!! Wat wil je doen?</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>Vluchten (kans op succes hangt af van de snelheid van het schip).</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>Vracht dumpen (zij krijgen je vracht, maar jij blijft in leven).</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>Om hulp roepen (kans op succes wisselt; zinloos als je goederen van de zwarte markt vervoert).</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>VOORUIT</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>Speelduur instellen</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>Kort (eindigt in het jaar 2400)</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>Normaal (eindigt in het jaar 2700)</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>Lang (eindigt in het jaar 3500)</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>Nieuw spel beginnen</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Nieuw spel starten</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Opgeslagen spel laden</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** Handleiding **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Spel voortzetten</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>Korte spellen</translation>
    </message>
    <message>
        <source>short</source>
        <translation>kort</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>Normale spellen</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normaal</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>Lange spellen</translation>
    </message>
    <message>
        <source>long</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Begonnen spellen</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Voltooide spellen</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>Hoogste vermogen</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>Gemiddeld vermogen</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>Laatste vermogen</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>Verloren schepen</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>Beste verkoop</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>Vermogen in de laatste spellen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Er is nog geen spel voltooid.</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>Statistieken &amp;wissen</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>Spel %1 (%2)</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>De statistieken van alle tot nu toe gespeelde spellen wissen?</translation>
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
        <translation>A/V</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>Aanbod/vraag zoeken</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Biedt aan:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Vraagt:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Contanten:</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>Aardtijd:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Schuld:</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>Brandstof (huidig/max.):</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>Schild (huidig/max.):</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>Handelspost</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>Handel op de zwarte markt</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>Goederen te koop:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Prijs:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Aantal:</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>Gevraagde goederen:</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>Je voorraad:</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>Gekocht voor:</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>Gekocht voor:</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>Dubbelklik op een product dat te koop is om het te kopen, of op een product in je voorraad om het te verkopen. Daarna bevestig je de order en voer je het aantal in.</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Normale goederenprijzen</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>Helaas, er is hier geen vraag naar dat product.</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>nog niets</translation>
    </message>
</context>
</TS>
