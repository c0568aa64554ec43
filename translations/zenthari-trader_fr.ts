<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>À propos de Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>Version 1.0

Un jeu de commerce entre les seize galaxies
de l&apos;univers Zenthari.

Réalisé par l&apos;équipe de Zenthari Trader.
Images et sons créés par les outils du jeu.</translation>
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
        <translation>La banque</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>7 % par année terrestre</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Liquidités :</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>Dette actuelle :</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d&apos;intérêt :</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>Prêt maximal :</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Actions :</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>Montant à emprunter</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>Montant à rembourser</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Emprunter</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>Rembourser</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>Emprunter :</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>Rembourser :</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>Cliquez sur la dette actuelle ou sur le prêt maximal pour reporter ce montant dans la case correspondante</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>Banque de Zenthari</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>Vous ne pouvez pas emprunter plus de $50,000</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>Saute-Planète</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Caravelle de fret</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galion galactique</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Frégate de classe I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Frégate de classe II</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>Frégate de classe III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>Zenthari Intrépide !</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Acheter un nouveau vaisseau</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>Vaisseau actuel :</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Liquidités :</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Dette :</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>Liquidités nettes :</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>Les chantiers de Zenthari n&apos;acceptent pas l&apos;argent emprunté à une banque. Vous ne pouvez acheter un vaisseau qu&apos;avec vos liquidités nettes (à gauche).</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>Choisir un vaisseau</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>Choisir un vaisseau :</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>Caractéristiques :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>Capacité de fret :</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Capacité du réservoir :</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Capacité du bouclier :</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>Acheter ce vaisseau</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Chantiers navals de Zenthari</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>Service des vaisseaux neufs</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>Journal de bord</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>Entrées affichées</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Toutes les entrées</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Livre de comptes</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>Bénéfice des ventes :</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>Péages payés :</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>Intérêts payés :</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>Cargaison perdue (incidents) :</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>Amendes, frais et vaisseaux :</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>Meilleure affaire :</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>Pire affaire :</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>&amp;Livre de comptes</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>Valeur nette, liquidités et dette après chaque vol</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>Temps terrestre (années)</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollars</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>Aucune partie n&apos;a encore été commencée.</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>Valeur &amp;nette</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Valeur nette</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Liquidités</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dette</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Serveurs web</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Câble à fibre optique</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentrateurs</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Cartes mères</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Écrans LCD 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Modems DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Modems câble</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexeurs</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Cartes graphiques</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Routeurs</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Imprimantes laser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanners</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Graveurs DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Convertisseurs de protocole</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Disques durs</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Cartes son</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Cartes à puce</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Webcams</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Modems 56k</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Caféine</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Listes de mots de passe</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>RAM reconditionnée</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Logiciels piratés</translation>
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
        <translation>Saute-Planète</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Caravelle de fret</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galion galactique</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Frégate de classe I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Frégate de classe II</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>Frégate de classe III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>Zenthari Intrépide</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>Un trou noir</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>Une tempête d&apos;astéroïdes</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>Une supernova</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>Un trou de ver</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>Une anomalie spatiale inconnue</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>Cliquez sur le maximum pour le reporter dans la case !</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>Service des achats</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>Marchandise achetée :</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>Quantité disponible :</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>Capacité de fret libre :</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>Vous pouvez en acheter au plus :</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>Combien en acheter ?</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>Quantité à acheter</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vendre</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>Service des ventes</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>Marchandise vendue :</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>Vous possédez :</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>Quantité demandée :</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>Vous pouvez en vendre au plus :</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>Combien en vendre ?</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>Quantité à vendre</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>Marchand</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>Valeur nette finale :</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée !</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>Félicitations ! Vous avez gagné une place au tableau des meilleurs marchands de Zenthari !</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>Désolé, votre score n&apos;est pas assez élevé pour entrer au tableau des meilleurs scores.</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>Le tableau des meilleurs scores n&apos;a pas pu être enregistré dans %1. Le tableau enregistré auparavant est conservé.</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>Voir le &amp;journal</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>Il n&apos;y a pas de dossier pour vos fichiers : %1.</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>Vos fichiers ne peuvent pas être conservés dans %1 : ce chemin %2.</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>Les meilleurs scores obtenus maintenant sont affichés mais pas conservés, et les fenêtres d&apos;enregistrement et d&apos;ouverture s&apos;ouvrent dans votre dossier personnel.</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>Le fichier des meilleurs scores %1 %2. Il n&apos;est pas modifié : les meilleurs scores obtenus maintenant sont affichés mais pas conservés.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>Le fichier des meilleurs scores %1 est endommagé. Les scores lisibles sont conservés ; le fichier endommagé sera gardé sous le nom %2 au prochain enregistrement du tableau.</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Exporter le journal</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>La partie en cours a disparu : %1 est introuvable.</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>La partie en cours n&apos;a pas pu être lue : %1.
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Le fichier reste où il est.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Il a été conservé sous %1.</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>Journal de bord : %1. Le journal recommence ici.</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>le journal de bord n&apos;a pas pu être écrit à côté de %1</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>les statistiques n&apos;ont pas pu être écrites dans %1</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>Le fichier de statistiques %1 était endommagé. Les statistiques repartent de zéro.</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>Le fichier de statistiques %1 était endommagé ; il est conservé sous %2. Les statistiques repartent de zéro.</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>Parties courtes :</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>Parties normales :</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>Parties longues :</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Meilleurs scores de Zenthari Trader</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>WAOUH !</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>Contrôle de l&apos;IRS</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>On a trouvé sur vous des marchandises illégales pour lesquelles aucune taxe n&apos;a été payée. Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>Larguer la cargaison (pas de preuve, pas de crime).</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>FUIR !  (ne coûte rien si ça marche, mais très grave si vous êtes pris).</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>Plaider coupable (peines généralement plus légères).</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>Engager un avocat (coûte 20 % de vos liquidités ou $5,000, le plus élevé des deux ; succès variable).</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>Rendre le jugement</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>Temps terrestre</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxie</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>Variation de la dette</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Bénéfice</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Liquidités</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dette</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation> (marché noir)</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>%1 unités de cargaison perdues</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>%1 unités de cargaison larguées</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>%1 unités de cargaison volées</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>%1 unités de cargaison confisquées</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>%1 unités de bouclier perdues</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>vaisseau détruit et remplacé par un Saute-Planète</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>%1 sur la dette</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>%1 années perdues</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation> : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>danger</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>Contourné : %1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>Traversé : %1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>Échappé aux pirates</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>Fuite devant les pirates, rattrapé</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>Fuite réussie devant les pirates</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>Appel à l&apos;aide ; les pirates ont frappé les premiers</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>Appel à l&apos;aide ; la police est arrivée à temps</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>Cargaison larguée avant l&apos;arrivée de l&apos;IRS à bord</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>Fuite devant l&apos;IRS, rattrapé</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>Fuite réussie devant l&apos;IRS</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>Plaidé coupable devant l&apos;IRS</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>Avocat engagé, acquitté</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>Avocat engagé, condamné</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Échanges</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>Vols</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>Banque et boutiques</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>Achat de %1 %2 à %3</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>Vente de %1 %2 à %3</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>Mise au rebut de %1 %2 à %3</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>Emprunt de %1</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>Remboursement de %1</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>Achat de %1 unités de carburant</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>Réparation de %1 unités de bouclier</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>Achat : %1 pour %2 ; reprise de %3 : %4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>Départ pour %1 : péage %2, intérêts %3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation> ; les tendances de consommation ont changé</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>Arrivée à %1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>Le jeu ne peut pas démarrer :
%1</translation>
    </message>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>LES TENDANCES DE CONSOMMATION CHANGENT !! L&apos;OFFRE ET LA DEMANDE DE TOUTES LES GALAXIES CHANGENT !</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Commercer</translation>
    </message>
    <message>
        <source>Black Market</source>
        <translation>Marché noir</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>Acheter du carburant</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>Réparer le bouclier</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Acheter un nouveau vaisseau</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>&amp;Ouvrir une partie</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>&amp;Aller à la destination choisie</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Comptoir commercial</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>&amp;Marché noir</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banque</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>&amp;Réparer le bouclier</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>Acheter des modules de &amp;fret</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>Acheter du carbura&amp;nt</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>Acheter un nouveau &amp;vaisseau</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>&amp;Banque de données</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>Recherche &amp;offre/demande</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Prix normaux des marchandises</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>&amp;À propos de Zenthari Trader</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Activé</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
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
        <source>&amp;Captain&apos;s Log</source>
        <translation>&amp;Journal de bord</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>La partie en cours ne peut pas être conservée dans %1. Enregistrez-la avec Fichier › Enregistrer la partie avant de quitter.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>zt::MapView</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>, current location</source>
        <translation>, position actuelle</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>, destination choisie</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>, offre la marchandise recherchée</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>, demande la marchandise recherchée</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>n&apos;est pas une image que le jeu sait lire</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>est une image de %1 x %2 pixels, bien plus que ce que le jeu dessine</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2 ; la partie continue sans</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>Danger naturel</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALERTE</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>Contourner (toujours sûr, mais coûte du temps).</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>Garder le cap (plus rapide, mais peut endommager le bouclier ou détruire le vaisseau).</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>EN AVANT !</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>Guide des marchands de Zenthari</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Article :</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>Fourchette de prix habituelle</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Caféine</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Listes de mots de passe</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>RAM reconditionnée</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Logiciels piratés</translation>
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
        <translation>Prix du marché noir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Serveurs web</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Câble à fibre optique</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentrateurs</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Cartes mères</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Écrans LCD 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Modems DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Modems câble</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexeurs</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Cartes graphiques</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Routeurs</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Imprimantes laser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanners</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Graveurs DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Convertisseurs de protocole</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Disques durs</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Cartes son</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Cartes à puce</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Webcams</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Modems 56k</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>Prix normaux des marchandises</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>Seuls des nombres peuvent être saisis ici.</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>Informations (cliquez sur une galaxie) :</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>PARTIR</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>Lieu choisi :</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Offre :</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Demande :</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>Carburant requis :</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>Temps requis :</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>Péage du pont de Zenthari :</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>Pas assez de carburant</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>Pas assez de liquidités</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>%1 pour %2 à %3 pour %4</translation>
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
        <translation>Nous sommes en l&apos;an 2300. Vous êtes un nouveau marchand dans l&apos;univers de Zenthari, propriétaire d&apos;un vieux %1, avec $5,000 de liquidités, aucune dette, 100 unités de carburant et 100 unités de bouclier, stationné à %2.

VOTRE MISSION
Achetez des marchandises là où elles sont bon marché, transportez-les là où on les demande et revendez-les cher. En chemin, il vous faudra gérer les prêts bancaires, des vaisseaux plus grands et plus rapides, le bouclier et le carburant, les dangers naturels, les pirates de l&apos;espace et le fisc de Zenthari (l&apos;IRS).

L&apos;UNIVERS
Seize galaxies sont placées au hasard sur une carte de 6 colonnes sur 7 lignes. Chacune vend quatre des 20 marchandises ordinaires et en achète quatre autres, et tient un marché noir qui vend deux des 6 marchandises du marché noir et en achète deux autres.

LA DURÉE DE LA PARTIE
Au début d&apos;une nouvelle partie, vous choisissez sa durée :
  Courte :  la partie se termine après l&apos;an 2400.
  Normale : la partie se termine après l&apos;an 2700.
  Longue :  la partie se termine après l&apos;an 3500.
Le temps terrestre avance à chaque vol, et avec certains malheurs. La première fois que vous appuyez sur PARTIR alors que le temps terrestre a dépassé l&apos;année de fin, la partie est terminée (un temps égal à l&apos;année de fin vous permet encore un vol).

LE SCORE
Votre valeur nette est égale à vos liquidités, moins votre dette, plus chaque unité de cargaison à bord, comptée au prix que vous l&apos;avez payée. Chaque durée de partie a son propre tableau de trois meilleurs scores ; une valeur nette supérieure à l&apos;un d&apos;eux vous y fait entrer.

LA BANQUE
La banque de Zenthari (Banque, Ctrl+B) vous prête de l&apos;argent et le reprend à tout moment entre deux vols. Vous pouvez emprunter tant que votre dette reste à $50,000 ou moins. Chaque vol ajoute 7 % d&apos;intérêts à votre dette, quelle que soit sa durée ; l&apos;argent emprunté doit donc rapporter davantage entre deux vols. Les remboursements sont prélevés sur vos liquidités.

ENREGISTRER
Fichier &gt; Enregistrer la partie (Ctrl+S) enregistre votre partie dans un fichier ; Fichier &gt; Ouvrir une partie (Ctrl+O) la reprend depuis un fichier.</translation>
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
        <translation>OFFRE ET DEMANDE
Chaque galaxie offre (vend) quatre des 20 marchandises ordinaires et en demande (achète) quatre autres ; son marché noir vend deux des 6 marchandises du marché noir et en achète deux autres. Vous ne pouvez vendre une marchandise que là où elle est demandée.

Chaque vol, où qu&apos;il aille, tire de nouveau tous les prix et toutes les quantités de l&apos;univers : les prix vus avant le départ auront changé à l&apos;arrivée. De temps en temps (4 vols sur 100), les tendances de consommation changent : chaque galaxie offre et demande alors de nouvelles marchandises.

TROUVER OÙ COMMERCER
Cliquez sur une galaxie de la carte pour voir ce qu&apos;elle offre et demande. Pour trouver toutes les galaxies qui font commerce d&apos;une marchandise, appuyez sur le bouton O/D, choisissez Banque de données &gt; Recherche offre/demande ou appuyez sur F2 : les galaxies qui offrent la marchandise sont entourées de vert sur la carte, celles qui la demandent de rouge.

QU&apos;EST-CE QU&apos;UN PRIX CORRECT ?
Banque de données &gt; Prix normaux des marchandises (aussi un bouton du comptoir commercial) donne la fourchette de prix habituelle de chaque marchandise ordinaire ; le marché noir a son propre guide. Les prix proposés peuvent sortir un peu de ces fourchettes. Les marchandises ordinaires vont d&apos;environ %1 ; celles du marché noir d&apos;environ %2.

ACHETER ET VENDRE
Ouvrez le comptoir commercial (Commercer, Ctrl+T) ou le marché noir (Ctrl+Z). Double-cliquez sur une marchandise en vente pour l&apos;acheter, ou sur une marchandise de votre inventaire pour la vendre, puis saisissez la quantité ; un clic sur le maximum le reporte dans la case. Vous pouvez acheter au plus ce que vos liquidités paient, ce qui est proposé et ce qui tient dans votre soute. Acheter davantage d&apos;une marchandise déjà à bord garde une seule ligne d&apos;inventaire, au prix moyen payé.

Une marchandise ordinaire que la galaxie n&apos;achète pas peut être mise à la casse au comptoir commercial pour $2 l&apos;unité. Le marché noir ne met rien à la casse.

CAPACITÉ DE FRET
Chaque unité de chaque marchandise, ordinaire ou du marché noir, occupe une unité de place dans votre soute. La capacité de fret de votre vaisseau (%3 unités pour un %4) est le maximum que vous pouvez transporter ; un vaisseau plus grand en transporte davantage.</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1 : vitesse %2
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
        <translation>SE DÉPLACER
Votre position actuelle est entourée de rouge sur la carte. Cliquez sur une autre galaxie pour en faire votre destination : elle est entourée de blanc, et le panneau d&apos;informations montre ce qu&apos;elle offre et demande, le carburant et le temps nécessaires au vol et le péage du pont. Appuyez ensuite sur PARTIR.

PARTIR ne fonctionne que si vous avez le carburant et les liquidités nécessaires au vol. Un chiffre que vous ne pouvez pas payer s&apos;affiche en rouge.

DISTANCE
Les distances se mesurent en cases de la carte, en ligne droite : un voisin sur le côté est à 1 case, un voisin en diagonale à environ 1.41, et les coins de la carte à environ 7.81.

CARBURANT
Chaque case coûte 10 unités de carburant.

LE PÉAGE DU PONT DE ZENTHARI
Chaque case coûte $20 de péage, payés en liquide au départ : $20 vers un voisin, $28 en diagonale, $156 d&apos;un coin à l&apos;autre. Plus le voyage est long, plus le péage est élevé.

VITESSE
À vitesse normale, un vol dure une année terrestre par case. Un vaisseau plus rapide en met moins : la vitesse 2 prend la moitié du temps, la vitesse 3 un tiers et la vitesse 4 un quart. Les vaisseaux et leurs vitesses :
%1
INTÉRÊTS
Chaque vol, long ou court, ajoute 7 % à votre dette.

ÉVÉNEMENTS SPÉCIAUX EN ROUTE
Un vol peut rencontrer un danger naturel et, séparément, des pirates de l&apos;espace : chacun a 4 chances sur 100 pour un voyage d&apos;une case, et 5 de plus sur 100 pour chaque case supplémentaire (arrondi), jusqu&apos;à 39 sur 100 pour les plus longs voyages. Avec des marchandises du marché noir à bord, l&apos;IRS peut aussi vous arrêter. Voir la page Événements.</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1 : %2, fret %3, bouclier %4, carburant %5, vitesse %6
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
        <translation>CARBURANT
Le carburant coûte $10 l&apos;unité (Acheter du carburant, Ctrl+F) ; vous pouvez remplir le réservoir jusqu&apos;à la capacité de votre vaisseau. Chaque vol consomme 10 unités par case de distance. Quand votre réservoir contient moins que ce qu&apos;un vol demande, le chiffre Carburant requis passe au rouge et PARTIR reste inactif.

BOUCLIER
Les réparations du bouclier coûtent $100 l&apos;unité (Réparer le bouclier, Ctrl+R), jusqu&apos;à la capacité de bouclier de votre vaisseau. Le bouclier s&apos;use au contact des dangers naturels et des pirates de l&apos;espace. Un vaisseau dont le bouclier tombe à zéro est détruit : vous perdez toute votre cargaison, on vous donne un nouveau %1 avec 100 unités de carburant et 100 de bouclier, et $10,000 s&apos;ajoutent à votre dette. Vos liquidités ne sont pas touchées.

NOUVEAUX VAISSEAUX
Acheter un nouveau vaisseau (Ctrl+P) vend n&apos;importe quel autre vaisseau. Le chantier n&apos;accepte pas l&apos;argent emprunté : le prix d&apos;un vaisseau doit être couvert par vos liquidités nettes (liquidités moins dette), et il est payé sur vos liquidités. Votre ancien vaisseau ne vous rapporte rien. Chaque vaisseau est livré avec le réservoir et le bouclier pleins, même s&apos;il est plus petit que le précédent. Votre cargaison reste à bord ; si elle dépasse la nouvelle soute, vous ne pouvez plus acheter avant d&apos;en avoir vendu une partie.

Les vaisseaux :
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
        <translation>DANGERS NATURELS
Un trou noir, une tempête d&apos;astéroïdes, une supernova, un trou de ver ou une autre anomalie peut se trouver sur votre route (de 4 sur 100 pour un voyage d&apos;une case jusqu&apos;à 39 sur 100 pour le plus long). Vous choisissez :
  Contourner : toujours sûr, mais coûte de 1 à 20 ans de temps terrestre.
  Garder le cap : coûte de 5 à 40 unités de bouclier. Si votre bouclier tombe ainsi à zéro, votre vaisseau est détruit (voir Chantiers). Avec 41 unités de bouclier ou plus, vous passez toujours.

PIRATES DE L&apos;ESPACE
Des pirates peuvent vous arrêter avec la même probabilité qu&apos;un danger, tirée séparément, après un éventuel danger. Vous choisissez :
  Fuir : les pirates vous rattrapent 36 fois sur 100 à la vitesse 1, 33 à la vitesse 2, 30 à la vitesse 3 et 27 à la vitesse 4.
  Larguer la cargaison : vous perdez toute votre cargaison, mais vous vous en sortez toujours indemne.
  Appeler à l&apos;aide : la police de Zenthari arrive à temps 74 fois sur 100. Si vous transportez des marchandises du marché noir, la police vous abandonne chaque fois aux pirates.
Quand les pirates vous rattrapent, ils prennent toute votre cargaison et leurs tirs vous coûtent de 10 à 40 unités de bouclier ; à zéro, votre vaisseau est détruit.

L&apos;IRS
Seul un vaisseau qui transporte des marchandises du marché noir est contrôlé. La probabilité, sur 100, est la distance en cases multipliée par les unités du marché noir à bord, divisée par 20 et arrondie au-dessus, moins un : 100 unités sur 5 cases donnent 24 sur 100, 20 unités sur 1 case ne donnent rien, et au-delà de 2,000 cases fois unités, le contrôle est certain. Vous choisissez :
  Larguer la cargaison : toute votre cargaison passe par-dessus bord, marchandises ordinaires comprises ; ni amende, ni prison.
  Fuir : vous vous échappez 42 fois sur 100 à la vitesse 1, 44 à la vitesse 2, 46 à la vitesse 3 et 48 à la vitesse 4. Si vous êtes pris, toute votre cargaison est confisquée, vous payez une amende de $1,000 à $10,000 et passez de 2 à 20 ans en prison.
  Plaider coupable : toute votre cargaison est confisquée, l&apos;amende est de $1,000 et la peine de 2 à 4 ans.
  Engager un avocat : ses honoraires sont de 20 % de vos liquidités ou $5,000, le plus élevé des deux, et sont dus quel que soit le verdict. Vous êtes acquitté 51 fois sur 100 et gardez votre cargaison ; sinon, toute votre cargaison est confisquée, vous payez une amende de $1,000 à $10,000 et passez de 2 à 20 ans en prison.
Les amendes et les honoraires s&apos;ajoutent à votre dette ; ils ne sont pas pris sur vos liquidités. Les années de prison s&apos;ajoutent au temps terrestre et peuvent le porter au-delà de la fin de la partie.</translation>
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
        <translation>QUELQUES CONSEILS
- Faites des trajets courts. Le carburant, le péage et le temps augmentent avec la distance, tout comme les risques de dangers, de pirates et d&apos;IRS.
- Consultez les prix normaux des marchandises avant d&apos;acheter : un prix proche du haut de sa fourchette laisse peu de bénéfice.
- Assurez-vous qu&apos;une galaxie achète ce que vous achetez. Utilisez la recherche O/D (F2) avant de charger, et n&apos;oubliez pas que les prix sont tirés de nouveau à chaque vol.
- Ne transportez pas beaucoup de marchandises du marché noir sur de longues distances : le risque d&apos;IRS augmente avec les deux.
- Gardez votre bouclier au-dessus de 40 si vous aimez traverser les dangers.
- Surveillez votre dette. À 7 % par vol, un prêt grossit vite ; remboursez-le quand vos liquidités ne rapportent pas davantage.
- Gardez un œil sur le temps terrestre. La partie se termine au premier PARTIR après l&apos;année de fin, et une longue peine de prison ou un détour peut rapprocher ce jour plus que vous ne le pensez.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Commerce</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Déplacements</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>Chantiers</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Stratégies</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Vous avez tenté de passer, mais votre vaisseau a été DÉTRUIT ! On vous a donné un autre Saute-Planète et votre dette a augmenté de $10,000 !</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Vous avez tenté de vous enfuir, mais votre vaisseau a été DÉTRUIT ! On vous a donné un autre Saute-Planète et votre dette a augmenté de $10,000 !</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>Votre cargaison est larguée avant que l&apos;IRS ne monte à bord. L&apos;enquêteur regagne son vaisseau d&apos;un pas furieux.</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>L&apos;IRS vous rattrape et confisque votre cargaison ! Vous écopez d&apos;une amende de $%1 et de %2 ans de prison.</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>Vous échappez à l&apos;IRS, mais vous vous demandez combien de temps il lui faudra pour vous retrouver.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>Vous êtes reconnu coupable de détention de marchandises illégales ! Le juge est clément : $%1 d&apos;amende et %2 ans de prison.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Vous êtes reconnu coupable de détention d&apos;une cargaison illégale ! Vous écopez d&apos;une amende de $%1 et de %2 ans de prison.</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>Votre avocat obtient votre acquittement pour vice de forme !</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>%1 en vue ! Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>Vous avez contourné le danger, mais cela vous a coûté %1 ans de votre temps précieux !</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>Vous êtes passé, mais cela vous a coûté %1 unités de bouclier !</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Après vous avoir arraché %1 unités de bouclier, les pirates vous rattrapent et prennent votre cargaison !</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>Vous échappez aux pirates, mais vous entendez à la radio : « La prochaine fois… »</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>Votre cargaison a été larguée. Les pirates s&apos;arrêtent pour la ramasser et vous laissent filer.</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>Les autorités arrivent, mais trouvent des marchandises du marché noir à bord et vous abandonnent aux pirates.</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>La police de Zenthari arrive juste à temps pour vous sauver. Pendant qu&apos;on les emmène, vous entendez un pirate dire que vous êtes désormais un homme marqué !</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>La police de Zenthari n&apos;arrive pas à temps : après vous avoir arraché %1 unités de bouclier, les pirates vous rattrapent et prennent votre cargaison !</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>Comptoir commercial de %1</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>Marché noir de %1</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>n&apos;est pas un chemin complet</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>est un lien vers rien</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>ne peut pas être créé</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>ni HOME ni XDG_DATA_HOME ne sont définis</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>Erreur : impossible d&apos;écrire dans le fichier.</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>Erreur : le fichier n&apos;existe pas ou il est endommagé.</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Parties de Zenthari Trader (*.zht)</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>est absent</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>Impossible d&apos;acheter quoi que ce soit tant que vos liquidités sont sous $0.</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>Vos liquidités ne suffisent pas pour une seule unité.</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>Pas assez de liquidités pour %1 unités : vous pouvez en acheter %2.</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>Seulement %1 en vente ici.</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>Il ne reste plus rien en vente ici.</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>La soute n&apos;a plus de place que pour %1.</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>La soute est pleine.</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>Le réservoir n&apos;a plus de place que pour %1.</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>Le réservoir est plein.</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>Il ne manque que %1 au bouclier.</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>Le bouclier est à pleine puissance.</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>Vous n&apos;en possédez que %1.</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>Il ne vous en reste plus à vendre.</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>Cette galaxie n&apos;en achète plus que %1.</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>Cette galaxie n&apos;en achète plus.</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>La banque vous prête encore %1 au plus.</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>La banque ne vous prête plus rien tant que vous n&apos;avez pas remboursé une partie de la dette.</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>Seuls les nombres entiers sont acceptés.</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>Un montant ne peut pas être inférieur à 0.</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>Vendez au moins une unité.</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>Vous ne devez rien à la banque.</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>Vous ne devez que %1.</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>Vous n&apos;avez pas de liquidités pour rembourser.</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>Vous n&apos;avez que %1 de liquidités.</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>Les liquidités ne peuvent pas dépasser %1.</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>Ce vaisseau n&apos;existe pas.</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>Vous pilotez déjà ce vaisseau.</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>Vos liquidités nettes de %1 ne couvrent pas son prix de %2.</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>Achat de %1 %2</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>Vente de %1 %2</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>Mise au rebut de %1 %2</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>Achat de %1 unités de carburant</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>Réparation de %1 unités de bouclier</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>Emprunt de %1</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>Remboursement de %1</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>Achat du vaisseau %1</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>Achat du vaisseau %1</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>Pas de demande</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>Désolé, cet article n&apos;est pas demandé ici. Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>Mettre la marchandise à la casse ($2 par unité).</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>Laisser tomber</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>Cliquez ici et faites glisser pour déplacer la fenêtre.</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>Recherche d&apos;offre / de demande</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>Marchandises normales</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>Marché noir</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>Choisir une marchandise</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>Galaxies qui offrent</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>Galaxies qui demandent</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>Sur la carte, les galaxies qui offrent sont entourées de vert, celles qui demandent de rouge.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>Marchandise :</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>Galaxies qui offrent :</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>Galaxies qui demandent :</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>Acheter du carburant</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>Service du ravitaillement</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>Carburant actuel :</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Capacité du réservoir :</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>Le carburant coûte $10 l&apos;unité</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>Unités de carburant à acheter :</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>Unités de carburant à acheter</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>Unités achetables au plus :</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>Acheter des réparations du bouclier</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>Service de recharge des boucliers</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>Bouclier actuel :</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Capacité du bouclier :</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>Le bouclier coûte $100 l&apos;unité</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>Unités de bouclier à acheter :</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>Unités de bouclier à acheter</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>Unités achetables au plus :</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Chantiers navals de Zenthari</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>Pirates de l&apos;espace</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>Pirates de l&apos;espace par bâbord avant !!! Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>Fuir (la réussite dépend de la vitesse du vaisseau).</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>Larguer la cargaison (ils ont votre cargaison, vous gardez la vie).</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>Appeler à l&apos;aide (réussite variable ; inutile si vous transportez des marchandises du marché noir).</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>PARTIR</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>Durée de la partie</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>Courte (fin en l&apos;an 2400)</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>Normale (fin en l&apos;an 2700)</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>Longue (fin en l&apos;an 3500)</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>Commencer la partie</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** Instructions **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Continuer la partie</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>Parties courtes</translation>
    </message>
    <message>
        <source>short</source>
        <translation>courte</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>Parties normales</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>Parties longues</translation>
    </message>
    <message>
        <source>long</source>
        <translation>longue</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Parties commencées</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>Meilleure valeur nette</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>Valeur nette moyenne</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>Dernière valeur nette</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>Vaisseaux perdus</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>Meilleure vente</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>Valeur nette des dernières parties</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Valeur nette</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Aucune partie n&apos;a encore été terminée.</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>&amp;Effacer les statistiques</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>Partie %1 (%2)</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>Effacer les statistiques de toutes les parties jouées jusqu&apos;ici ?</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>O/D</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>Recherche d&apos;offre/demande</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Offre :</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Demande :</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Liquidités :</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>Temps terrestre :</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Dette :</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>Carburant (actuel/max.) :</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>Bouclier (actuel/max.) :</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>Comptoir commercial</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>Commerce au marché noir</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>Marchandises en vente :</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantité :</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>Marchandises demandées :</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>Votre inventaire :</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>Prix d&apos;achat :</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>Prix d&apos;achat :</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>Double-cliquez sur une marchandise en vente pour l&apos;acheter, ou sur un article de votre inventaire pour le vendre. On vous demandera ensuite de confirmer et de saisir la quantité.</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Prix normaux des marchandises</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>Désolé, cet article n&apos;est pas demandé ici.</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>rien pour le moment</translation>
    </message>
</context>
</TS>
