<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>O grze Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>Wersja 1.0

Gra o handlu między szesnastoma galaktykami
uniwersum Zenthari.

Stworzona przez zespół Zenthari Trader.
Grafika i dźwięki powstały we własnych narzędziach gry.</translation>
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
        <translation>Bank</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>7% na rok ziemski</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Gotówka:</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>Obecny dług:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Oprocentowanie:</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>Maks. pożyczka:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Działania:</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>Kwota pożyczki</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>Kwota spłaty</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Pożycz</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>Spłać</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>Weź pożyczkę:</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>Spłać:</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>Kliknij obecny dług lub maksymalną pożyczkę, aby wpisać tę kwotę do odpowiedniego pola</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>Bank Zenthari</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>Nie możesz pożyczyć więcej niż $50,000</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>Planetoskoczek</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Karawela towarowa</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galaktyczny galeon</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fregata klasy I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fregata klasy II</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>Fregata klasy III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>Zenthari Intrepid!</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Kup nowy statek</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>Obecny statek:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Gotówka:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Dług:</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>Gotówka netto:</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>Stocznie Zenthari nie przyjmują pieniędzy pożyczonych z banku. Statki możesz kupować tylko za gotówkę netto (po lewej).</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>Wybierz statek</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>Wybierz statek:</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>Dane techniczne:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Cena:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>Ładowność:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Pojemność baku:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Moc tarczy:</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>Kup wybrany statek</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Stocznie Zenthari</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>Dział nowych statków</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>Dziennik kapitana</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>jeszcze brak</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>Wyświetlane wpisy</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Wszystkie wpisy</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Pokaż:</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Księga kasowa</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>Zysk ze wszystkich sprzedaży:</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>Zapłacone myto:</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>Zapłacone odsetki:</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>Ładunek utracony w zdarzeniach:</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>Grzywny, opłaty i statki:</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>Najlepsza transakcja:</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>Najgorsza transakcja:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>&amp;Księga kasowa</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>Majątek, gotówka i dług po każdym locie</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>Czas ziemski (lata)</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dolary</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>Nie rozpoczęto jeszcze żadnej gry.</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>&amp;Majątek</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Majątek</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotówka</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dług</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>Przepustowość</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Serwery WWW</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Kable światłowodowe</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Koncentratory</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Płyty główne</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Monitory LCD 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Modemy DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Modemy kablowe</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multipleksery</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Karty graficzne</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Routery</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Drukarki laserowe</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Skanery</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Nagrywarki DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Konwertery protokołów</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Dyski twarde</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Karty dźwiękowe</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Karty chipowe</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Kamery internetowe</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Modemy 56k</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Kofeina</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Listy haseł</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>Odnowiony RAM</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Pirackie oprogramowanie</translation>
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
        <translation>Planetoskoczek</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Karawela towarowa</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galaktyczny galeon</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fregata klasy I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fregata klasy II</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>Fregata klasy III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>Zenthari Intrepid</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>Czarna dziura</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>Burza asteroidów</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>Supernowa</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>Tunel czasoprzestrzenny</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>Nieznana anomalia przestrzenna</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Purchase</source>
        <translation>Zakup</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>Dział zakupów</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>Kupowany towar:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Cena:</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>Dostępna ilość:</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>Wolne miejsce w ładowni:</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>Możesz kupić najwyżej:</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>Ile kupić?</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>Ilość do kupienia</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>Dział sprzedaży</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>Sprzedawany towar:</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>Posiadasz:</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>Poszukiwana ilość:</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>Możesz sprzedać najwyżej:</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>Ile sprzedać?</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>Ilość do sprzedania</translation>
    </message>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>Kliknij maksimum, aby wpisać je do pola!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>Kupiec</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>Majątek końcowy:</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>Gratulacje! Zdobywasz miejsce na liście rekordów kupców Zenthari!</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>Niestety, twój wynik jest za niski, by trafić na listę rekordów.</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>Nie udało się zapisać listy rekordów w %1. Poprzednio zapisana lista pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>Pokaż &amp;dziennik</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>Brak folderu na twoje pliki: %1.</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>Nie można przechowywać twoich plików w %1: ta ścieżka %2.</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>Nowe rekordy są wyświetlane, ale nie zostaną zachowane, a okna zapisu i otwierania zaczynają od twojego folderu domowego.</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>Plik rekordów %1 %2. Pozostaje nietknięty: nowe rekordy są wyświetlane, ale nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>Plik rekordów %1 jest uszkodzony. Wyniki, które udało się odczytać, zostają zachowane; uszkodzony plik zostanie zachowany jako %2 przy następnym zapisie listy.</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Eksportuj dziennik</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>Bieżąca gra zniknęła: brak pliku %1.</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>Nie udało się odczytać bieżącej gry: %1.
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Plik pozostaje na swoim miejscu.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>Dziennik kapitana: %1. Dziennik zaczyna się tu od nowa.</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>nie udało się zapisać dziennika kapitana obok %1</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>nie udało się zapisać statystyk w %1</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>Plik statystyk %1 był uszkodzony. Statystyki zaczynają się od nowa.</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>Plik statystyk %1 był uszkodzony i zachowano go jako %2. Statystyki zaczynają się od nowa.</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>Krótkie gry:</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>Normalne gry:</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>Długie gry:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Rekordy Zenthari Trader</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>ŁAŁ!</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>Kontrola IRS</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>Znaleziono u ciebie nielegalne towary, od których nie zapłacono podatków. Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>Wyrzuć ładunek (nie ma dowodów, nie ma przestępstwa).</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>UCIEKAJ!  (nic nie kosztuje, jeśli się uda, ale jeśli cię złapią, będzie bardzo źle).</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>Przyznaj się do winy (zwykle oznacza łagodniejszą karę).</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>Wynajmij adwokata (kosztuje 20% twojej gotówki lub $5,000, zależnie od tego, co większe; skuteczność bywa różna).</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>Wydaj wyrok</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>Czas ziemski</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaktyka</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>Co się stało</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>Wpływy</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>Wydatki</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>Zmiana długu</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Zysk</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Gotówka</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dług</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation> (czarny rynek)</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>utracono %1 jedn. ładunku</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>wyrzucono za burtę %1 jedn. ładunku</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>zrabowano %1 jedn. ładunku</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>skonfiskowano %1 jedn. ładunku</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>utracono %1 jedn. tarczy</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>statek zniszczony i zastąpiony Planetoskoczkiem</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>%1 do długu</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>stracone lata: %1</translation>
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
        <translation>zagrożenie</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>Ominięto: %1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>Kurs utrzymany: %1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>Umknięto piratom</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>Ucieczka przed piratami nie powiodła się</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>Ucieczka przed piratami powiodła się</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>Wezwano pomoc; piraci uderzyli pierwsi</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>Wezwano pomoc; policja zdążyła na czas</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>Wyrzucono ładunek, zanim IRS wszedł na pokład</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>Ucieczka przed IRS nie powiodła się</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>Ucieczka przed IRS powiodła się</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>Przyznano się do winy przed IRS</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>Wynajęto adwokata; uniewinnienie</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>Wynajęto adwokata; wyrok skazujący</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>Loty</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>Bank i sklepy</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>Zakup: %2, %1 szt. po %3</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>Sprzedaż: %2, %1 szt. po %3</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>Złomowanie: %2, %1 szt. po %3</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>Pożyczka: %1</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>Spłata: %1</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>Zakup paliwa: %1 jedn.</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>Naprawa tarczy: %1 jedn.</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>Zakup statku %1 za %2; za statek %3 uzyskano %4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>Odlot do %1: myto %2, odsetki %3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>; zmiana trendów konsumenckich</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>Lądowanie: %1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>ZWROT W TRENDACH KONSUMENCKICH!! PODAŻ I POPYT WSZYSTKICH GALAKTYK SIĘ ZMIENIAJĄ!</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Otwórz grę</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Black Market</source>
        <translation>Czarny rynek</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>Kup paliwo</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>Napraw tarczę</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Kup nowy statek</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Zapisz grę</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>&amp;Otwórz grę</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Rekordy</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>&amp;Leć do wybranego celu</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Punkt handlowy</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>&amp;Czarny rynek</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>&amp;Napraw tarczę</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>Kup &amp;moduły ładunkowe</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>Kup p&amp;aliwo</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>Kup nowy &amp;statek</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>&amp;Baza danych</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcja</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>&amp;Szukaj podaży/popytu</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Normalne ceny towarów</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>&amp;O grze Zenthari Trader</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Włączony</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>Wy&amp;łączony</translation>
    </message>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>Nie można uruchomić gry:
%1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statystyki</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>&amp;Dziennik kapitana</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>Nie można przechować bieżącej gry w %1. Zapisz ją przez Plik › Zapisz grę, zanim wyjdziesz.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
</context>
<context>
    <name>zt::MapView</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>, current location</source>
        <translation>, obecne położenie</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>, wybrany cel</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>, oferuje szukany towar</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>, poszukuje tego towaru</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>nie jest obrazem, który gra potrafi odczytać</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>jest obrazem o wymiarach %1 x %2 pikseli, znacznie większym, niż rysuje gra</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2; gra toczy się dalej bez tego pliku</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>Zagrożenie naturalne</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>Omiń (zawsze bezpiecznie, ale kosztem czasu).</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>Utrzymaj kurs (szybciej, ale grozi uszkodzeniem tarczy lub zniszczeniem statku).</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>NAPRZÓD!</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Caffeine</source>
        <translation>Kofeina</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Listy haseł</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>Odnowiony RAM</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Pirackie oprogramowanie</translation>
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
        <translation>Ceny na czarnym rynku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>Przepustowość</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Serwery WWW</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Kable światłowodowe</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Koncentratory</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Płyty główne</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Monitory LCD 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Modemy DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Modemy kablowe</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multipleksery</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Karty graficzne</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Routery</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Drukarki laserowe</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Skanery</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Nagrywarki DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Konwertery protokołów</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Dyski twarde</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Karty dźwiękowe</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Karty chipowe</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Kamery internetowe</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Modemy 56k</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>Normalne ceny towarów</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>Przewodnik kupców Zenthari</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Towar:</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>Zwykły przedział cen</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>Tu można wpisywać tylko liczby.</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>Informacje o mapie (kliknij galaktykę):</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>Wybrane miejsce:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Podaż:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Popyt:</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>Potrzebne paliwo:</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>Potrzebny czas:</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>Myto za Most Zenthari:</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>Za mało paliwa</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>Za mało gotówki</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>%1 (%2) do %3 (%4)</translation>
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
        <translation>Jest rok 2300. Zaczynasz karierę kupiecką w uniwersum Zenthari. Masz podstarzały statek %1, $5,000 w gotówce, żadnych długów, 100 jednostek paliwa i 100 jednostek tarczy; statek stoi w galaktyce %2.

TWOJA MISJA
Kupuj towary tam, gdzie są tanie, przewoź je tam, gdzie są potrzebne, i sprzedawaj drogo. Po drodze musisz radzić sobie z kredytami bankowymi, większymi i szybszymi statkami, tarczą i paliwem, zagrożeniami naturalnymi, kosmicznymi piratami i Urzędem Skarbowym Zenthari (IRS).

UNIWERSUM
Szesnaście galaktyk leży losowo rozrzuconych na mapie o 6 kolumnach i 7 wierszach. Każda sprzedaje cztery z 20 zwykłych towarów i kupuje cztery inne, a do tego ma czarny rynek, który sprzedaje dwa z 6 towarów czarnorynkowych i kupuje dwa inne.

DŁUGOŚĆ GRY
Rozpoczynając nową grę, wybierasz jej długość:
  Krótka:   gra kończy się po roku 2400.
  Normalna: gra kończy się po roku 2700.
  Długa:    gra kończy się po roku 3500.
Czas ziemski płynie z każdym lotem, a także przy niektórych nieszczęściach. Gdy po raz pierwszy naciśniesz START, a czas ziemski minął już rok końcowy, gra się kończy (jeśli czas wskazuje dokładnie rok końcowy, możesz polecieć jeszcze raz).

WYNIK
Twój majątek to gotówka minus dług plus każda jednostka ładunku na pokładzie, liczona po cenie, jaką za nią zapłacono. Każda długość gry ma własną listę rekordów z trzema miejscami; majątek wyższy niż jeden z zapisanych daje ci miejsce na liście.

BANK
Bank Zenthari (Bank, Ctrl+B) pożycza ci pieniądze i przyjmuje spłaty w dowolnej chwili między lotami. Możesz pożyczać, dopóki twój dług nie przekracza $50,000. Każdy lot dolicza do długu 7% odsetek, niezależnie od tego, jak długo trwa, więc pożyczone pieniądze muszą między dwoma lotami zarobić więcej. Spłaty pochodzą z twojej gotówki.

ZAPISYWANIE
Plik &gt; Zapisz grę (Ctrl+S) zapisuje grę do pliku; Plik &gt; Otwórz grę (Ctrl+O) pozwala ją z takiego pliku kontynuować.</translation>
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
        <translation>PODAŻ I POPYT
Każda galaktyka oferuje (sprzedaje) cztery z 20 zwykłych towarów i poszukuje (kupuje) czterech innych; jej czarny rynek sprzedaje dwa z 6 towarów czarnorynkowych i kupuje dwa inne. Towar można sprzedać tylko tam, gdzie jest na niego popyt.

Każdy lot, dokądkolwiek, losuje od nowa wszystkie ceny i ilości w uniwersum, więc ceny widziane przed odlotem po przylocie będą już inne. Od czasu do czasu (przy 4 lotach na 100) zmieniają się trendy konsumenckie: każda galaktyka oferuje i poszukuje wtedy innych towarów.

GDZIE HANDLOWAĆ
Kliknij galaktykę na mapie, aby zobaczyć jej podaż i popyt. Aby znaleźć wszystkie galaktyki handlujące danym towarem, naciśnij przycisk P/P, wybierz Baza danych &gt; Szukaj podaży/popytu albo naciśnij F2: galaktyki oferujące towar zostaną obwiedzione na mapie na zielono, a poszukujące go – na czerwono.

CO TO JEST UCZCIWA CENA?
Baza danych &gt; Normalne ceny towarów (także przycisk w punkcie handlowym) pokazuje zwykły przedział cen każdego zwykłego towaru; czarny rynek ma własny przewodnik. Oferowane ceny mogą nieco wykraczać poza te przedziały. Zwykłe towary kosztują od około %1; towary czarnorynkowe od około %2.

KUPNO I SPRZEDAŻ
Otwórz punkt handlowy (Handel, Ctrl+T) albo czarny rynek (Ctrl+Z). Kliknij dwukrotnie towar na sprzedaż, aby go kupić, albo towar w swoim ładunku, aby go sprzedać, a następnie wpisz ilość; kliknięcie maksimum wpisuje je do pola. Możesz kupić najwyżej tyle, na ile stać cię za gotówkę, ile jest w ofercie i ile zmieści się w ładowni. Dokupienie towaru, który już wieziesz, zostawia jeden wiersz w ładunku ze średnią zapłaconą ceną.

Zwykły towar, którego galaktyka nie kupuje, można w punkcie handlowym zezłomować za $2 za jednostkę. Czarny rynek niczego nie złomuje.

ŁADOWNOŚĆ
Każda jednostka każdego towaru, zwykłego czy czarnorynkowego, zajmuje jedną jednostkę miejsca w ładowni. Ładowność twojego statku (%3 jednostek w przypadku statku %4) to najwięcej, ile możesz przewieźć; większy statek zabierze więcej.</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1: prędkość %2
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
        <translation>JAK PODRÓŻOWAĆ
Twoje obecne położenie ma na mapie czerwoną ramkę. Kliknij inną galaktykę, aby wybrać ją jako cel: dostaje białą ramkę, a panel Informacje o mapie pokazuje jej podaż i popyt, paliwo i czas potrzebne na lot oraz myto za most. Potem naciśnij START.

START działa tylko wtedy, gdy masz paliwo i gotówkę na lot. Wartość, na którą cię nie stać, jest pokazana na czerwono.

ODLEGŁOŚĆ
Odległości mierzy się w polach mapy, w linii prostej: sąsiad z boku jest oddalony o 1 pole, sąsiad po przekątnej o około 1.41, a przeciwległe narożniki mapy o około 7.81.

PALIWO
Każde pole kosztuje 10 jednostek paliwa.

MYTO ZA MOST ZENTHARI
Każde pole kosztuje $20 myta, płatnego gotówką przy odlocie: $20 do sąsiada, $28 po przekątnej, $156 z narożnika do narożnika. Im dłuższa podróż, tym wyższe myto.

PRĘDKOŚĆ
Przy standardowej prędkości lot trwa jeden rok ziemski na pole. Szybszy statek potrzebuje mniej: przy prędkości 2 lot trwa o połowę krócej, przy prędkości 3 trzy razy krócej, a przy prędkości 4 cztery razy krócej. Statki i ich prędkości:
%1
ODSETKI
Każdy lot, długi czy krótki, dolicza 7% do twojego długu.

ZDARZENIA SPECJALNE W DRODZE
Podczas lotu możesz natrafić na zagrożenie naturalne i, niezależnie od niego, na kosmicznych piratów: szansa na każde z nich wynosi 4 na 100 przy podróży o jedno pole i rośnie o 5 na 100 z każdym kolejnym polem (po zaokrągleniu), aż do 39 na 100 przy najdłuższych podróżach. Z towarami czarnorynkowymi na pokładzie może cię też zatrzymać IRS. Zobacz stronę Zdarzenia specjalne.</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1: %2, ładowność %3, tarcza %4, paliwo %5, prędkość %6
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
        <translation>PALIWO
Paliwo kosztuje $10 za jednostkę (Kup paliwo, Ctrl+F); możesz zatankować do pełnej pojemności baku statku. Każdy lot spala 10 jednostek na każde pole odległości. Gdy w baku jest mniej, niż potrzeba na lot, wartość Potrzebne paliwo zmienia kolor na czerwony, a START pozostaje nieaktywny.

TARCZA
Naprawa tarczy kosztuje $100 za jednostkę (Napraw tarczę, Ctrl+R), do pełnej mocy tarczy statku. Tarcza słabnie przez zagrożenia naturalne i kosmicznych piratów. Statek, którego tarcza spadnie do zera, zostaje zniszczony: tracisz cały ładunek, dostajesz nowy statek %1 ze 100 jednostkami paliwa i 100 jednostkami tarczy, a do twojego długu dochodzi $10,000. Twoja gotówka pozostaje nietknięta.

NOWE STATKI
W oknie Kup nowy statek (Ctrl+P) kupisz każdy inny statek. Stocznia nie przyjmuje pożyczonych pieniędzy: cenę statku musi pokrywać twoja gotówka netto (gotówka minus dług), a płacisz ją z gotówki. Za stary statek nie dostajesz nic. Każdy statek ma pełny bak i pełną tarczę, nawet jeśli jest mniejszy od poprzedniego. Twój ładunek zostaje na pokładzie; jeśli jest go więcej, niż zmieści nowa ładownia, nie możesz nic kupić, dopóki czegoś nie sprzedasz.

Statki:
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
        <translation>ZAGROŻENIA NATURALNE
Na twojej drodze może leżeć czarna dziura, burza asteroidów, supernowa, tunel czasoprzestrzenny lub inna anomalia (od 4 na 100 przy podróży o jedno pole do 39 na 100 przy najdłuższej). Wybierasz:
  Omiń: zawsze bezpiecznie, ale kosztuje od 1 do 20 lat czasu ziemskiego.
  Utrzymaj kurs: kosztuje od 5 do 40 jednostek tarczy. Jeśli tarcza spadnie przez to do zera, statek zostaje zniszczony (zobacz Stocznie). Z tarczą 41 jednostek lub więcej zawsze się przebijesz.

KOSMICZNI PIRACI
Piraci mogą cię zatrzymać z taką samą szansą jak zagrożenie, losowaną osobno, po ewentualnym zagrożeniu. Wybierasz:
  Uciekaj: piraci łapią cię 36 razy na 100 przy prędkości 1, 33 przy prędkości 2, 30 przy prędkości 3 i 27 przy prędkości 4.
  Wyrzuć ładunek: tracisz cały ładunek, ale zawsze uchodzisz bez szwanku.
  Wezwij pomoc: policja Zenthari zdąża na czas 74 razy na 100. Jeśli wieziesz towary czarnorynkowe, policja za każdym razem zostawia cię piratom.
Gdy piraci cię złapią, zabierają cały ładunek, a ich ogień kosztuje cię od 10 do 40 jednostek tarczy; przy zerowej tarczy statek zostaje zniszczony.

IRS
Kontrolowany bywa wyłącznie statek przewożący towary czarnorynkowe. Szansa (na 100) to odległość w polach razy liczba jednostek czarnorynkowych na pokładzie, podzielona przez 20 i zaokrąglona w górę, minus jeden: 100 jednostek na 5 polach daje 24 na 100, 20 jednostek na 1 polu nie daje żadnej, a powyżej 2,000 pól razy jednostek kontrola jest pewna. Wybierasz:
  Wyrzuć ładunek: cały ładunek idzie za burtę, łącznie ze zwykłymi towarami; bez grzywny i bez więzienia.
  Uciekaj: uciekasz 42 razy na 100 przy prędkości 1, 44 przy prędkości 2, 46 przy prędkości 3 i 48 przy prędkości 4. Jeśli cię złapią, cały ładunek zostaje skonfiskowany, płacisz od $1,000 do $10,000 grzywny i spędzasz od 2 do 20 lat w więzieniu.
  Przyznaj się do winy: cały ładunek zostaje skonfiskowany, grzywna wynosi $1,000, a kara więzienia od 2 do 4 lat.
  Wynajmij adwokata: honorarium wynosi 20% twojej gotówki lub $5,000, zależnie od tego, co większe, i trzeba je zapłacić bez względu na wyrok. Uniewinnienie zapada 51 razy na 100 i zatrzymujesz ładunek; w przeciwnym razie cały ładunek zostaje skonfiskowany, płacisz od $1,000 do $10,000 grzywny i spędzasz od 2 do 20 lat w więzieniu.
Grzywny i honoraria są doliczane do długu, a nie pobierane z gotówki. Lata więzienia są doliczane do czasu ziemskiego i mogą go przesunąć poza koniec gry.</translation>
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
        <translation>KILKA RAD
- Podróżuj na krótkie odległości. Paliwo, myto i czas rosną z odległością, podobnie jak szanse na zagrożenia, piratów i IRS.
- Przed zakupem sprawdź normalne ceny towarów: cena blisko górnej granicy przedziału zostawia mały zysk.
- Upewnij się, że któraś galaktyka kupuje to, co ty kupujesz. Użyj wyszukiwarki P/P (F2), zanim załadujesz towar, i pamiętaj, że ceny są losowane od nowa przy każdym locie.
- Nie woź daleko dużo towarów czarnorynkowych: szansa na IRS rośnie z jednym i drugim.
- Trzymaj tarczę powyżej 40, jeśli lubisz przebijać się przez zagrożenia.
- Pilnuj długu. Przy 7% za lot pożyczka rośnie szybko; spłać ją, gdy gotówka nie zarabia więcej.
- Miej oko na czas ziemski. Gra kończy się przy pierwszym naciśnięciu START po roku końcowym, a długa odsiadka czy objazd mogą przybliżyć ten dzień bardziej, niż myślisz.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Podróże</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>Stocznie</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>Zdarzenia specjalne</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Próbujesz się przebić, ale twój statek zostaje ZNISZCZONY! Dostajesz nowego Planetoskoczka, a twój dług rośnie o $10,000!</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Próbujesz uciec, ale twój statek zostaje ZNISZCZONY! Dostajesz nowego Planetoskoczka, a twój dług rośnie o $10,000!</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>Twój ładunek ląduje za burtą, zanim IRS zdąży wejść na pokład. Inspektor, tupiąc ze złości, wraca na swój statek.</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>IRS cię łapie i konfiskuje ładunek! Grzywna: $%1, lata w więzieniu: %2.</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>Udaje ci się uciec przed IRS, ale zastanawiasz się, jak szybko znów cię znajdą.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>Wyrok skazujący za posiadanie nielegalnych towarów! Sędzia okazuje łagodność. Grzywna: $%1, lata w więzieniu: %2.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Wyrok skazujący za posiadanie nielegalnego ładunku! Grzywna: $%1, lata w więzieniu: %2.</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>Twój adwokat wywalcza uniewinnienie z przyczyn formalnych!</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>Wykryto zagrożenie: %1. Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>Omijasz zagrożenie, ale tracisz cenny czas! Stracone lata: %1.</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>Przebijasz się, ale kosztuje cię to %1 jedn. tarczy!</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Piraci zestrzeliwują %1 jedn. tarczy, doganiają cię i zabierają ładunek!</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>Uciekasz piratom, ale przez radio słyszysz słowa: „Następnym razem...”.</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>Ładunek poleciał za burtę. Piraci zatrzymują się, by go zebrać, a ty możesz uciec.</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>Przybywają władze, ale znajdują na twoim statku towary z czarnego rynku i zostawiają cię piratom.</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>Policja Zenthari przybywa w samą porę, by cię uratować. Gdy piratów wyprowadzają, słyszysz, jak jeden z nich mówi, że od teraz jesteś na ich celowniku!</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Policja Zenthari nie zdąża na czas; piraci zestrzeliwują %1 jedn. tarczy, doganiają cię i zabierają ładunek!</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>Punkt handlowy %1</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>Czarny rynek %1</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>Błąd: nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>Błąd: plik nie istnieje lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Pliki Zenthari Trader (*.zht)</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>nie jest pełną ścieżką</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>nie jest folderem</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nie pozwala na zapis</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>jest dowiązaniem donikąd</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>nie daje się utworzyć</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>nie ustawiono ani HOME, ani XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>Nie możesz nic kupić, dopóki masz mniej niż $0 gotówki.</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>Twoja gotówka nie wystarcza nawet na jedną jednostkę.</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>Za mało gotówki na %1 jedn.: możesz kupić %2.</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>Na sprzedaż jest tu tylko %1.</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>Nic już tu nie zostało na sprzedaż.</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>W ładowni zmieści się jeszcze tylko %1.</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>Ładownia jest pełna.</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>Do baku zmieści się jeszcze tylko %1.</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>Bak jest pełny.</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>Tarczy brakuje już tylko %1.</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>Tarcza ma pełną moc.</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>Masz tylko %1.</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>Nie masz już nic z tego na sprzedaż.</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>Ta galaktyka kupi jeszcze tylko %1.</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>Ta galaktyka już tego nie kupuje.</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>Bank pożyczy ci jeszcze najwyżej %1.</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>Bank nic ci już nie pożyczy, dopóki nie spłacisz części długu.</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>Dozwolone są tylko liczby całkowite.</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>Kwota nie może być mniejsza niż 0.</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>Sprzedaj co najmniej jedną jednostkę.</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>Nie masz długu w banku.</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>Twój dług wynosi tylko %1.</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>Nie masz gotówki na spłatę.</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>Masz tylko %1 gotówki.</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>Gotówka nie może przekroczyć %1.</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>Nie ma takiego statku.</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>Już latasz tym statkiem.</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>Twoja gotówka netto (%1) nie pokrywa jego ceny (%2).</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>Zakup (%2, %1 szt.)</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>Sprzedaż (%2, %1 szt.)</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>Złomowanie (%2, %1 szt.)</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>Zakup paliwa (%1 jedn.)</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>Naprawa tarczy (%1 jedn.)</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>Pożyczka %1</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>Spłata %1</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>Zakup statku %1</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>Zakup statku %1</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>Brak popytu</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>Niestety, nie ma tu popytu na ten towar. Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>Zezłomuj ładunek (dostajesz $2 za jednostkę).</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>Jednak nie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>Kliknij tutaj i przeciągnij, aby przesunąć to okno.</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>Szukaj podaży / popytu</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>Zwykłe towary</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>Czarny rynek</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>Wybierz towar</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>Galaktyki oferujące</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>Galaktyki poszukujące</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>Galaktyki oferujące towar są na mapie zaznaczone na zielono, a poszukujące go – na czerwono.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>Wybierz towar:</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>Galaktyki oferujące:</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>Galaktyki poszukujące:</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>Kup paliwo</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>Dział tankowania</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>Obecny stan paliwa:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Pojemność baku:</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>Paliwo kosztuje $10 za jednostkę</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>Kup jednostki paliwa:</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>Jednostki paliwa do kupienia</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>Najwięcej jednostek do kupienia:</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>Kup naprawę tarczy</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>Dział odnowy tarcz</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>Obecny stan tarczy:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Moc tarczy:</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>Tarcza kosztuje $100 za jednostkę</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>Kup jednostki tarczy:</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>Jednostki tarczy do kupienia</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>Najwięcej jednostek do kupienia:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Stocznie Zenthari</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>Kosmiczni piraci</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>Kosmiczni piraci na lewo od dziobu!!! Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>Uciekaj (szansa powodzenia zależy od prędkości statku).</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>Wyrzuć ładunek (oni dostają ładunek, a ty zachowujesz życie).</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>Wezwij pomoc (skuteczność bywa różna; nie ma sensu, jeśli wieziesz towary z czarnego rynku).</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>NAPRZÓD</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>Długość gry</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>Krótka (koniec w roku 2400)</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>Normalna (koniec w roku 2700)</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>Długa (koniec w roku 3500)</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>Rozpocznij nową grę</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Rozpocznij nową grę</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Wczytaj zapisaną grę</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** Instrukcja **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Kontynuuj grę</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>Krótkie gry</translation>
    </message>
    <message>
        <source>short</source>
        <translation>krótka</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>Normalne gry</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalna</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>Długie gry</translation>
    </message>
    <message>
        <source>long</source>
        <translation>długa</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Rozpoczęte gry</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Ukończone gry</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>Najlepszy majątek</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>Średni majątek</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>Ostatni majątek</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>Utracone statki</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>Najlepsza sprzedaż</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>Majątek w ostatnich grach</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Majątek</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Nie ukończono jeszcze żadnej gry.</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>&amp;Wyczyść statystyki</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>Gra %1 (%2)</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>Wyczyścić statystyki wszystkich dotychczasowych gier?</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>P/P</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>Szukaj podaży/popytu</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Podaż:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Popyt:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Gotówka:</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>Czas ziemski:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Dług:</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>Paliwo (obecnie/maks.):</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>Tarcza (obecnie/maks.):</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>Punkt handlowy</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>Handel na czarnym rynku</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>Towary na sprzedaż:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Cena:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Ilość:</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>Poszukiwane towary:</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>Twój ładunek:</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>Cena zakupu:</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>Cena zakupu:</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>Kliknij dwukrotnie towar na sprzedaż, aby go kupić, albo towar w swoim ładunku, aby go sprzedać. Potem potwierdzisz zamówienie i podasz ilość.</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Normalne ceny towarów</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>Niestety, nie ma tu popytu na ten towar.</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>jeszcze nic</translation>
    </message>
</context>
</TS>
