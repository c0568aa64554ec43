<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>Informazioni su Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>Versione 1.0

Un gioco di commercio tra le sedici galassie
dell&apos;universo Zenthari.

Realizzato dal team di Zenthari Trader.
Immagini e suoni creati con gli strumenti del gioco.</translation>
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
        <translation>La banca</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>7 % per anno terrestre</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Contanti:</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>Debito attuale:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Tasso d&apos;interesse:</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>Prestito max.:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Azioni:</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>Importo da prendere in prestito</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>Importo da rimborsare</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Prendi in prestito</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>Rimborsa</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>Richiedi un prestito:</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>Rimborsa:</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>Clicca sul debito attuale o sul prestito massimo per inserire l&apos;importo nella casella corrispondente</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>Banca Zenthari</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>Non puoi prendere in prestito più di $50,000</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>Saltapianeti</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Caravella da carico</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galeone galattico</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fregata di classe I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fregata di classe II</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>Fregata di classe III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>Zenthari Intrepida!</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Compra nuova nave</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>Nave attuale:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Contanti:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Debito:</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>Contanti netti:</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>I Cantieri Navali Zenthari non accettano denaro preso in prestito da una banca. Puoi comprare navi solo con i contanti netti (a sinistra).</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>Scegli la nave</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>Scegli la nave:</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>Caratteristiche:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Prezzo:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>Capacità di carico:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Capacità serbatoio:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Capacità scudi:</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>Compra la nave scelta</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Cantieri Navali Zenthari</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>Reparto navi nuove</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>Diario di bordo</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ancora nessuno</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>Voci mostrate</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Tutte le voci</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostra:</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Libro contabile</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>Profitto di tutte le vendite:</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>Pedaggi pagati:</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>Interessi pagati:</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>Carico perso negli eventi:</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>Multe, parcelle e navi:</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>Affare migliore:</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>Affare peggiore:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>&amp;Libro contabile</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>Patrimonio, contanti e debito dopo ogni volo</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>Tempo terrestre (anni)</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollari</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>Non è ancora stata iniziata nessuna partita.</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>&amp;Patrimonio</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimonio</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Contanti</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Debito</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>Banda passante</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Server web</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Cavo in fibra ottica</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentratori</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Schede madri</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Monitor LCD da 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Modem DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Modem via cavo</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexer</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Schede video</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Stampanti laser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Masterizzatori DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Convertitori di protocollo</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Dischi rigidi</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Schede audio</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Modem 56k</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Caffeina</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Elenchi di password</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>RAM ricondizionata</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Software pirata</translation>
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
        <translation>Saltapianeti</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Caravella da carico</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galeone galattico</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fregata di classe I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fregata di classe II</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>Fregata di classe III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>Zenthari Intrepida</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>Un buco nero</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>Una tempesta di asteroidi</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>Una supernova</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>Un wormhole</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>Un&apos;anomalia spaziale sconosciuta</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Purchase</source>
        <translation>Acquisto</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>Reparto acquisti</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>Merce da comprare:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prezzo:</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>Quantità disponibile:</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>Capacità di carico libera:</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>Puoi comprarne al massimo:</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>Quante ne compri?</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>Quantità da comprare</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vendi</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>Reparto vendite</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>Merce da vendere:</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>Possiedi:</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>Quantità richiesta:</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>Puoi venderne al massimo:</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>Quante ne vendi?</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>Quantità da vendere</translation>
    </message>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>Clicca sul numero massimo per inserirlo nella casella!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>Mercante</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>Patrimonio finale:</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>Congratulazioni! Hai conquistato un posto nella classifica dei mercanti di Zenthari!</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>Spiacente, il tuo punteggio non è abbastanza alto per entrare in classifica.</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>Impossibile salvare la classifica in %1. Viene mantenuta la classifica salvata in precedenza.</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>Vedi il &amp;diario</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>Non c&apos;è nessuna cartella per i tuoi file: %1.</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>I tuoi file non possono essere conservati in %1: questo percorso %2.</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>I nuovi record vengono mostrati ma non conservati, e le finestre per salvare e aprire partono dalla tua cartella Home.</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>Il file dei record %1 %2. Viene lasciato com&apos;è: i nuovi record vengono mostrati ma non conservati.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>Il file dei record %1 è danneggiato. I punteggi leggibili vengono mantenuti; il file danneggiato sarà conservato come %2 al prossimo salvataggio della classifica.</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Esporta il diario</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>La partita in corso è sparita: manca %1.</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>Impossibile leggere la partita in corso: %1.
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Il file è rimasto dov&apos;era.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>È stato conservato come %1.</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>Diario di bordo: %1. Il diario riparte da qui.</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>impossibile scrivere il diario di bordo accanto a %1</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>impossibile scrivere le statistiche in %1</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>Il file delle statistiche %1 era danneggiato. Le statistiche ripartono da zero.</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>Il file delle statistiche %1 era danneggiato ed è stato conservato come %2. Le statistiche ripartono da zero.</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>Partite brevi:</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>Partite normali:</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>Partite lunghe:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Classifica di Zenthari Trader</translation>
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
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fatto</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>Ispezione dell&apos;IRS</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>Ti hanno trovato in possesso di merci illegali su cui non sono state pagate le tasse. Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>Scarica il carico (niente prove, niente reato).</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>FUGGI!  (non costa nulla se ci riesci, ma va malissimo se ti prendono).</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>Dichiarati colpevole (di solito le pene sono più lievi).</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>Ingaggia un avvocato (costa il 20 % dei tuoi contanti o $5,000, se maggiore; successo variabile).</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>Emetti la sentenza</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>Tempo terrestre</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galassia</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>Cos&apos;è successo</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>Entrate</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>Variazione debito</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profitto</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Contanti</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Debito</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation> (mercato nero)</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>%1 unità di carico perse</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>%1 unità di carico gettate fuori bordo</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>%1 unità di carico rubate</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>%1 unità di carico confiscate</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>%1 unità di scudo perse</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>nave distrutta e sostituita da una Saltapianeti</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>%1 sul debito</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>%1 anni persi</translation>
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
        <translation>pericolo</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>Aggirato: %1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>Attraversato: %1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>Pirati seminati</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>Fuga dai pirati fallita</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>Fuga dai pirati riuscita</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>Chiesto aiuto; i pirati hanno colpito per primi</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>Chiesto aiuto; la polizia è arrivata in tempo</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>Carico gettato prima che l&apos;IRS salisse a bordo</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>Fuga dall&apos;IRS fallita</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>Fuga dall&apos;IRS riuscita</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>Colpevolezza ammessa davanti all&apos;IRS</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>Avvocato ingaggiato: assoluzione</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>Avvocato ingaggiato: condanna</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Commercio</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>Voli</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>Banca e negozi</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>Acquisto di %1 %2 a %3</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>Vendita di %1 %2 a %3</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>Rottamazione di %1 %2 a %3</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>Prestito di %1</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>Rimborso di %1</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>Acquisto di %1 unità di carburante</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>Riparazione di %1 unità di scudo</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>Acquisto della %1 per %2; la %3 ha reso %4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>Partenza per %1: pedaggio %2, interessi %3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>; le tendenze dei consumi sono cambiate</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>Arrivo a %1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>CAMBIANO LE TENDENZE DEI CONSUMI!! CAMBIANO L&apos;OFFERTA E LA DOMANDA DI TUTTE LE GALASSIE!</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salva la partita</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Apri una partita</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Commercia</translation>
    </message>
    <message>
        <source>Black Market</source>
        <translation>Mercato nero</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>Compra carburante</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>Ripara scudi</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Compra nuova nave</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Salva partita</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>&amp;Apri partita</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>&amp;Vai alla destinazione scelta</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Emporio</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>&amp;Mercato nero</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banca</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>Ripara &amp;scudi</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>Compra moduli di &amp;carico</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>Compra ca&amp;rburante</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>Compra &amp;nuova nave</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>&amp;Banca dati</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>Ricerca &amp;offerta/domanda</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Prezzi normali delle merci</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>I&amp;nformazioni su Zenthari Trader</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Attivato</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
    </message>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>Impossibile avviare il gioco:
%1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>&amp;Diario di bordo</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>La partita in corso non può essere conservata in %1. Salvala con File › Salva partita prima di uscire.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
</context>
<context>
    <name>zt::MapView</name>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>, current location</source>
        <translation>, posizione attuale</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>, destinazione scelta</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>, offre la merce cercata</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>, richiede la merce cercata</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>non è un&apos;immagine che il gioco sa leggere</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>è un&apos;immagine di %1 x %2 pixel, molto più di quanto il gioco disegni</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2; si continua a giocare senza</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>Pericolo naturale</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>Aggira (sempre sicuro, ma costa tempo).</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>Mantieni la rotta (più veloce, ma può danneggiare gli scudi o distruggere la nave).</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>AVANTI!</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Caffeine</source>
        <translation>Caffeina</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Elenchi di password</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>RAM ricondizionata</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Software pirata</translation>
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
        <translation>Prezzi del mercato nero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>Banda passante</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Server web</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Cavo in fibra ottica</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentratori</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Schede madri</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Monitor LCD da 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Modem DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Modem via cavo</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexer</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Schede video</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Stampanti laser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Masterizzatori DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Convertitori di protocollo</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Dischi rigidi</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Schede audio</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Modem 56k</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>Prezzi normali delle merci</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>Guida dei mercanti di Zenthari</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Merce:</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>Fascia di prezzo normale</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>Qui si possono scrivere solo numeri.</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>Informazioni mappa (clicca su una galassia):</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>VAI</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>Luogo scelto:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Offre:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Richiede:</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>Carburante necessario:</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>Tempo necessario:</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>Pedaggio del Ponte Zenthari:</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>Carburante insufficiente</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>Contanti insufficienti</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>%1 (%2) a %3 (%4)</translation>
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
        <translation>Siamo nell&apos;anno 2300. Sei un nuovo mercante nell&apos;universo Zenthari: possiedi una vecchia %1 parcheggiata a %2, $5,000 in contanti, nessun debito, 100 unità di carburante e 100 unità di scudi.

LA TUA MISSIONE
Compra le merci dove costano poco, portale dove sono richieste e vendile care. Lungo la strada dovrai gestire prestiti bancari, navi più grandi e più veloci, scudi e carburante, pericoli naturali, pirati spaziali e l&apos;Agenzia delle Entrate di Zenthari (l&apos;IRS).

L&apos;UNIVERSO
Sedici galassie sono sparse a caso su una mappa di 6 colonne per 7 righe. Ognuna vende quattro delle 20 merci regolari e ne compra altre quattro, e ha un mercato nero che vende due delle 6 merci del mercato nero e ne compra altre due.

LA DURATA DELLA PARTITA
Quando inizi una nuova partita, ne scegli la durata:
  Breve:   la partita finisce dopo l&apos;anno 2400.
  Normale: la partita finisce dopo l&apos;anno 2700.
  Lunga:   la partita finisce dopo l&apos;anno 3500.
Il tempo terrestre avanza a ogni volo, e con alcune disavventure. La prima volta che premi VAI dopo che il tempo terrestre ha superato l&apos;anno finale, la partita è finita (se il tempo è esattamente all&apos;anno finale puoi volare ancora una volta).

IL PUNTEGGIO
Il tuo patrimonio è dato dai contanti, meno il debito, più ogni unità di carico a bordo valutata al prezzo che hai pagato. Ogni durata di partita ha la sua classifica di tre posti; un patrimonio superiore a uno di essi ti fa guadagnare un posto.

LA BANCA
La Banca Zenthari (Banca, Ctrl+B) ti presta denaro e se lo riprende quando vuoi tra un volo e l&apos;altro. Puoi prendere in prestito finché il debito resta a $50,000 o meno. Ogni volo aggiunge il 7 % di interessi al debito, per quanto lungo o breve sia: il denaro preso in prestito deve quindi rendere di più tra due voli. I rimborsi si pagano con i contanti.

SALVARE
File &gt; Salva partita (Ctrl+S) scrive la partita in un file; File &gt; Apri partita (Ctrl+O) la riprende da un file.</translation>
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
        <translation>OFFERTA E DOMANDA
Ogni galassia offre (vende) quattro delle 20 merci regolari e ne richiede (compra) altre quattro; il suo mercato nero vende due delle 6 merci del mercato nero e ne compra altre due. Puoi vendere una merce solo dove è richiesta.

Ogni volo, ovunque sia diretto, rimescola tutti i prezzi e tutte le quantità dell&apos;universo: i prezzi visti prima di partire saranno cambiati all&apos;arrivo. Ogni tanto (4 voli su 100) le tendenze dei consumi cambiano: ogni galassia offre e richiede allora un nuovo gruppo di merci.

DOVE COMMERCIARE
Clicca su una galassia della mappa per vedere cosa offre e cosa richiede. Per trovare tutte le galassie che trattano una merce, premi il pulsante O/D, scegli Banca dati &gt; Ricerca offerta/domanda o premi F2: le galassie che offrono la merce sono contornate di verde sulla mappa, quelle che la richiedono di rosso.

QUAL È UN PREZZO GIUSTO?
Banca dati &gt; Prezzi normali delle merci (anche un pulsante dell&apos;emporio) elenca la fascia di prezzo abituale di ogni merce regolare; il mercato nero ha la sua guida. I prezzi offerti possono uscire un po&apos; da queste fasce. Le merci regolari vanno da circa %1; quelle del mercato nero da circa %2.

COMPRARE E VENDERE
Apri l&apos;emporio (Commercia, Ctrl+T) o il mercato nero (Ctrl+Z). Fai doppio clic su una merce in vendita per comprarla, o su una merce del tuo inventario per venderla, poi scrivi la quantità; clicca sul massimo per inserirlo nella casella. Puoi comprare al massimo quanto ti permettono i contanti, quanto è in offerta e quanto entra nella stiva. Se compri altre unità di una merce che hai già a bordo, resta una sola riga nell&apos;inventario, con il prezzo medio pagato.

Una merce regolare che la galassia non compra può essere rottamata all&apos;emporio per $2 l&apos;unità. Il mercato nero non rottama nulla.

CAPACITÀ DI CARICO
Ogni unità di ogni merce, regolare o del mercato nero, occupa un&apos;unità di spazio nella stiva. La capacità di carico della nave (%3 unità per una %4) è il massimo che puoi trasportare; una nave più grande trasporta di più.</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1: velocità %2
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
        <translation>COME SPOSTARSI
La tua posizione attuale ha un riquadro rosso sulla mappa. Clicca su un&apos;altra galassia per sceglierla come destinazione: riceve un riquadro bianco, e il pannello Informazioni mappa mostra cosa offre e richiede, il carburante e il tempo che servono per il volo e il pedaggio del ponte. Poi premi VAI.

VAI funziona solo se hai il carburante e i contanti per il volo. Un valore che non puoi permetterti appare in rosso.

DISTANZA
Le distanze si misurano in caselle della mappa, in linea retta: un vicino di lato è a 1 casella, un vicino in diagonale a circa 1.41 e gli angoli della mappa a circa 7.81.

CARBURANTE
Ogni casella costa 10 unità di carburante.

IL PEDAGGIO DEL PONTE ZENTHARI
Ogni casella costa $20 di pedaggio, pagati in contanti alla partenza: $20 verso un vicino, $28 in diagonale, $156 da un angolo all&apos;altro. Più lungo è il viaggio, più alto è il pedaggio.

VELOCITÀ
A velocità normale un volo dura un anno terrestre per casella. Una nave più veloce ci mette meno: la velocità 2 impiega metà del tempo, la velocità 3 un terzo e la velocità 4 un quarto. Le navi e le loro velocità:
%1
INTERESSI
Ogni volo, lungo o breve, aggiunge il 7 % al debito.

EVENTI SPECIALI DURANTE IL VIAGGIO
Un volo può incontrare un pericolo naturale e, separatamente, i pirati spaziali: ciascuno ha una probabilità di 4 su 100 per un viaggio di una casella, e 5 su 100 in più per ogni casella ulteriore (con arrotondamento), fino a 39 su 100 per i viaggi più lunghi. Con merci del mercato nero a bordo può fermarti anche l&apos;IRS. Vedi la pagina Eventi speciali.</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1: %2, carico %3, scudi %4, carburante %5, velocità %6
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
        <translation>CARBURANTE
Il carburante costa $10 l&apos;unità (Compra carburante, Ctrl+F); puoi riempire il serbatoio fino alla capacità della tua nave. Ogni volo consuma 10 unità per casella di distanza. Quando il serbatoio contiene meno di quanto serve per un volo, il valore Carburante necessario diventa rosso e VAI resta spento.

SCUDI
Le riparazioni degli scudi costano $100 l&apos;unità (Ripara scudi, Ctrl+R), fino alla capacità di scudi della nave. Gli scudi si perdono con i pericoli naturali e i pirati spaziali. Una nave i cui scudi arrivano a zero viene distrutta: perdi tutto il carico, ricevi una nuova %1 con 100 unità di carburante e 100 di scudi, e $10,000 si aggiungono al debito. I tuoi contanti non vengono toccati.

NUOVE NAVI
Compra nuova nave (Ctrl+P) vende qualsiasi altra nave. Il cantiere non accetta denaro preso in prestito: il prezzo di una nave deve essere coperto dai contanti netti (contanti meno debito) e viene pagato con i contanti. Per la vecchia nave non ricevi nulla. Ogni nave arriva con il serbatoio pieno e gli scudi al massimo, anche se è più piccola della precedente. Il carico resta a bordo; se supera quanto la nuova stiva può contenere, non puoi comprare altro finché non ne hai venduto una parte.

Le navi:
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
        <translation>PERICOLI NATURALI
Un buco nero, una tempesta di asteroidi, una supernova, un wormhole o un&apos;altra anomalia può trovarsi sulla tua rotta (da 4 su 100 per un viaggio di una casella fino a 39 su 100 per il più lungo). Scegli tu:
  Aggira: sempre sicuro, ma costa da 1 a 20 anni di tempo terrestre.
  Mantieni la rotta: costa da 5 a 40 unità di scudo. Se questo porta gli scudi a zero, la nave viene distrutta (vedi Cantieri). Con 41 unità di scudo o più passi sempre.

PIRATI SPAZIALI
I pirati possono fermarti con la stessa probabilità di un pericolo, estratta separatamente, dopo un eventuale pericolo. Scegli tu:
  Fuggi: i pirati ti prendono 36 volte su 100 a velocità 1, 33 a velocità 2, 30 a velocità 3 e 27 a velocità 4.
  Scarica il carico: perdi tutto il carico, ma te la cavi sempre senza danni.
  Chiedi aiuto: la Polizia Zenthari arriva in tempo 74 volte su 100. Se trasporti merci del mercato nero, la polizia ti lascia ai pirati ogni volta.
Quando i pirati ti prendono, si portano via tutto il carico e il loro fuoco ti costa da 10 a 40 unità di scudo; a zero scudi la nave viene distrutta.

L&apos;IRS
Viene ispezionata solo una nave che trasporta merci del mercato nero. La probabilità, su 100, è la distanza in caselle moltiplicata per le unità del mercato nero a bordo, divisa per 20 e arrotondata per eccesso, meno uno: 100 unità per 5 caselle danno 24 su 100, 20 unità per 1 casella non danno nulla, e oltre 2,000 caselle per unità l&apos;ispezione è certa. Scegli tu:
  Scarica il carico: tutto il carico finisce fuori bordo, merci regolari comprese; niente multa, niente prigione.
  Fuggi: scappi 42 volte su 100 a velocità 1, 44 a velocità 2, 46 a velocità 3 e 48 a velocità 4. Se ti prendono, tutto il carico viene confiscato, paghi una multa da $1,000 a $10,000 e passi da 2 a 20 anni in prigione.
  Dichiarati colpevole: tutto il carico viene confiscato, la multa è di $1,000 e la pena da 2 a 4 anni.
  Ingaggia un avvocato: la parcella è il 20 % dei tuoi contanti o $5,000, se maggiore, ed è dovuta qualunque sia il verdetto. L&apos;assoluzione arriva 51 volte su 100 e tieni il carico; altrimenti tutto il carico viene confiscato, paghi una multa da $1,000 a $10,000 e passi da 2 a 20 anni in prigione.
Multe e parcelle si aggiungono al debito, non vengono prese dai contanti. Gli anni di prigione si aggiungono al tempo terrestre e possono portarlo oltre la fine della partita.</translation>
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
        <translation>QUALCHE CONSIGLIO
- Fai viaggi brevi. Carburante, pedaggio e tempo crescono con la distanza, e così le probabilità di pericoli, pirati e IRS.
- Controlla i prezzi normali delle merci prima di comprare: un prezzo vicino al massimo della sua fascia lascia poco profitto.
- Assicurati che una galassia compri ciò che compri tu. Usa la ricerca O/D (F2) prima di caricare, e ricorda che i prezzi vengono rimescolati a ogni volo.
- Non portare lontano molte merci del mercato nero: la probabilità dell&apos;IRS cresce con entrambe le cose.
- Tieni gli scudi sopra 40 se ti piace attraversare i pericoli.
- Tieni d&apos;occhio il debito. Al 7 % per volo un prestito cresce in fretta; rimborsalo quando i contanti non rendono di più.
- Tieni d&apos;occhio il tempo terrestre. La partita finisce al primo VAI dopo l&apos;anno finale, e una lunga pena in prigione o una deviazione possono avvicinare quel giorno più di quanto pensi.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Commercio</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Spostamenti</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>Cantieri</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>Eventi speciali</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Hai provato a passare, ma la tua nave è stata DISTRUTTA! Hai ricevuto un&apos;altra Saltapianeti e il tuo debito è aumentato di $10,000!</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Hai provato a fuggire, ma la tua nave è stata DISTRUTTA! Hai ricevuto un&apos;altra Saltapianeti e il tuo debito è aumentato di $10,000!</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>Il carico viene gettato fuori bordo prima che l&apos;IRS possa salire sulla tua nave. L&apos;ispettore torna alla sua nave pestando i piedi per la rabbia.</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>L&apos;IRS ti prende e confisca il carico! Paghi una multa di $%1 e passi %2 anni in prigione.</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>Riesci a sfuggire all&apos;IRS, ma ti chiedi quanto ci metteranno a ritrovarti.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>Ti dichiarano colpevole di possesso di merci illegali! Il giudice è clemente: $%1 di multa e %2 anni di prigione.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Ti dichiarano colpevole di possesso di carico illegale! Paghi una multa di $%1 e passi %2 anni in prigione.</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>Il tuo avvocato ti fa assolvere grazie a un cavillo!</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>%1 in vista! Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>Hai aggirato il pericolo, ma ti è costato %1 anni del tuo prezioso tempo!</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>Ce l&apos;hai fatta, ma ti è costato %1 unità di scudo!</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Dopo averti tolto %1 unità di scudo, i pirati ti raggiungono e si prendono il carico!</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>Sfuggi ai pirati, ma alla radio senti le parole «La prossima volta...».</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>Il carico è stato gettato fuori bordo. I pirati si fermano a raccoglierlo e ti lasciano scappare.</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>Le autorità arrivano, ma trovano merci del mercato nero sulla tua nave e ti lasciano ai pirati.</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>La Polizia Zenthari arriva giusto in tempo per salvarti. Mentre i pirati vengono portati via, ne senti uno dire che ormai sei un uomo segnato!</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>La Polizia Zenthari non arriva in tempo e, dopo averti tolto %1 unità di scudo, i pirati ti raggiungono e si prendono il carico!</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>Emporio di %1</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>Mercato nero di %1</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>Errore: impossibile scrivere nel file.</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>Errore: il file non esiste oppure è danneggiato.</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Partite di Zenthari Trader (*.zht)</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>non è un percorso completo</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>non è scrivibile</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>è un collegamento che non porta a nulla</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>non può essere creato</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>né HOME né XDG_DATA_HOME sono impostate</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>Non puoi comprare nulla finché i tuoi contanti sono sotto $0.</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>I tuoi contanti non bastano per una sola unità.</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>Contanti insufficienti per %1 unità: puoi comprarne %2.</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>Qui ce ne sono in vendita solo %1.</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>Qui non è rimasto nulla in vendita.</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>Nella stiva c&apos;è spazio solo per altre %1 unità.</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>La stiva è piena.</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>Nel serbatoio c&apos;è spazio solo per altre %1 unità.</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>Il serbatoio è pieno.</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>Agli scudi mancano solo %1 unità.</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>Gli scudi sono al massimo.</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>Ne possiedi solo %1.</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>Non te ne resta niente da vendere.</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>Questa galassia ne compra ancora solo %1.</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>Questa galassia non ne compra più.</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>La banca ti presta al massimo altri %1.</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>La banca non ti presta altro finché non rimborsi parte del debito.</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>Sono accettati solo numeri interi.</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>Un importo non può essere inferiore a 0.</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>Vendi almeno un&apos;unità.</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>Non devi nulla alla banca.</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>Devi solo %1.</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>Non hai contanti per rimborsare.</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>Hai solo %1 in contanti.</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>I contanti non possono superare %1.</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>Questa nave non esiste.</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>Piloti già questa nave.</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>I tuoi contanti netti di %1 non coprono il suo prezzo di %2.</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>Acquisto di %1 %2</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>Vendita di %1 %2</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>Rottamazione di %1 %2</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>Acquisto di %1 unità di carburante</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>Riparazione di %1 unità di scudo</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>Prestito di %1</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>Rimborso di %1</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>Acquisto della nave %1</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>Acquisto della nave %1</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>Nessuna domanda</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>Spiacente, qui non c&apos;è domanda per questa merce. Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>Rottama la merce (ricevi $2 per unità).</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>Lascia perdere</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>Clicca qui e trascina per spostare la finestra.</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>Ricerca offerta / domanda</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>Merci normali</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>Merci del mercato nero</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>Scegli una merce</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>Galassie che offrono</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>Galassie che richiedono</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>Sulla mappa le galassie che offrono sono evidenziate in verde, quelle che richiedono in rosso.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>Scegli una merce:</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>Galassie che offrono:</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>Galassie che richiedono:</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>Compra carburante</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>Reparto rifornimento</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>Carburante attuale:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Capacità serbatoio:</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>Il carburante costa $10 l&apos;unità</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>Compra unità di carburante:</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>Unità di carburante da comprare</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>Numero massimo di unità acquistabili:</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>Compra riparazioni scudi</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>Reparto ricarica scudi</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>Scudi attuali:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Capacità scudi:</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>Gli scudi costano $100 l&apos;unità</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>Compra unità di scudo:</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>Unità di scudo da comprare</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>Numero massimo di unità acquistabili:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Cantieri Navali Zenthari</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>Pirati spaziali</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>Pirati spaziali al mascone di babordo!!! Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>Fuggi (la riuscita dipende dalla velocità della nave).</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>Scarica il carico (loro si prendono il carico, tu salvi la pelle).</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>Chiedi aiuto (successo variabile; lascia perdere se trasporti merci del mercato nero).</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>VAI</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>Durata della partita</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>Breve (finisce nell&apos;anno 2400)</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>Normale (finisce nell&apos;anno 2700)</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>Lunga (finisce nell&apos;anno 3500)</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>Inizia la partita</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Carica partita salvata</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** Istruzioni **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Continua la partita</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>Partite brevi</translation>
    </message>
    <message>
        <source>short</source>
        <translation>breve</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>Partite normali</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>Partite lunghe</translation>
    </message>
    <message>
        <source>long</source>
        <translation>lunga</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Partite iniziate</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partite concluse</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>Miglior patrimonio</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>Patrimonio medio</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>Ultimo patrimonio</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>Navi perse</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>Miglior vendita singola</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>Patrimonio delle ultime partite</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimonio</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Non è ancora stata conclusa nessuna partita.</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>&amp;Cancella statistiche</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>Partita %1 (%2)</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>Cancellare le statistiche di tutte le partite giocate finora?</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>O/D</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>Ricerca offerta/domanda</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Offre:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Richiede:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Contanti:</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>Tempo terrestre:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Debito:</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>Carburante (attuale/max):</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>Scudi (attuali/max):</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>Emporio</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>Commercio al mercato nero</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>Merci in vendita:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Prezzo:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>Merci richieste:</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>Il tuo inventario:</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>Prezzo d&apos;acquisto:</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>Prezzo d&apos;acquisto:</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>Fai doppio clic su una merce in vendita per comprarla, o su un articolo del tuo inventario per venderlo. Ti verrà poi chiesto di confermare l&apos;ordine e inserire la quantità.</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Prezzi normali delle merci</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>Spiacente, qui non c&apos;è domanda per questa merce.</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>ancora niente</translation>
    </message>
</context>
</TS>
