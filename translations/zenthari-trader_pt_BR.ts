<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Colar</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>Sobre o Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>Versão 1.0

Um jogo de comércio entre as dezesseis galáxias
do universo Zenthari.

Feito pela equipe do Zenthari Trader.
Imagens e sons criados com as ferramentas do próprio jogo.</translation>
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
        <translation>O banco</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>7 % por ano terrestre</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Dinheiro:</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>Dívida atual:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taxa de juros:</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>Empréstimo máx.:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Ações:</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>Valor a pedir emprestado</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>Valor a pagar</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>Pedir empréstimo:</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>Pagar:</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>Clique na dívida atual ou no empréstimo máximo para pôr esse valor no campo correspondente</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>Banco Zenthari</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>Você não pode pedir emprestado mais de $50,000</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>Pula-Planetas</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Caravela de carga</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galeão galáctico</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fragata classe I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fragata classe II</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>Fragata classe III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>Zenthari Intrépida!</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Comprar nave nova</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>Nave atual:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Dinheiro:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Dívida:</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>Dinheiro líquido:</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>Os Estaleiros Zenthari não aceitam dinheiro emprestado por bancos. Você só pode comprar naves com o seu dinheiro líquido (à esquerda).</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>Escolher nave</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>Escolher nave:</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>Especificações:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Preço:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>Capacidade de carga:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Capacidade do tanque:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Capacidade do escudo:</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>Comprar nave escolhida</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Estaleiros Zenthari</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>Setor de naves novas</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>Diário de bordo</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>Registros exibidos</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Todos os registros</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Exibir:</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Livro-caixa</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>Lucro de todas as vendas:</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>Pedágios pagos:</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>Juros pagos:</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>Carga perdida em eventos:</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>Multas, honorários e naves:</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>Melhor negócio:</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>Pior negócio:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>&amp;Livro-caixa</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>Patrimônio, dinheiro e dívida após cada voo</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>Tempo terrestre (anos)</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dólares</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>Nenhum jogo foi iniciado ainda.</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>&amp;Patrimônio</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimônio</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dívida</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Servidores web</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Cabo de fibra óptica</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentradores</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Placas-mãe</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Monitores LCD de 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Modems DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Modems a cabo</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexadores</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Placas de vídeo</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Roteadores</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Impressoras a laser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanners</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Gravadores de DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Conversores de protocolo</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Discos rígidos</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Placas de som</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Cartões inteligentes</translation>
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
        <translation>Cafeína</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Listas de senhas</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>RAM recondicionada</translation>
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
        <translation>Modafinila</translation>
    </message>
    <message>
        <source>Planet Hopper</source>
        <translation>Pula-Planetas</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Caravela de carga</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galeão galáctico</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fragata classe I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fragata classe II</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>Fragata classe III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>Zenthari Intrépida</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>Um buraco negro</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>Uma tempestade de asteroides</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>Uma supernova</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>Um buraco de minhoca</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>Uma anomalia espacial desconhecida</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>Setor de compras</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>Mercadoria a comprar:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preço:</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>Quantidade disponível:</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>Capacidade de carga livre:</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>O máximo que você pode comprar é:</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>Comprar quantas?</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>Quantidade a comprar</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>Setor de vendas</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>Mercadoria a vender:</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>Você tem:</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>Quantidade procurada:</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>O máximo que você pode vender é:</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>Vender quantas?</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>Quantidade a vender</translation>
    </message>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>Clique no número máximo para colocá-lo no campo!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>Comerciante</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>Patrimônio final:</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>Parabéns! Você ganhou um lugar na lista de recordes dos comerciantes de Zenthari!</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>Que pena, sua pontuação não foi alta o bastante para entrar na lista de recordes.</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>Não foi possível salvar a lista de recordes em %1. A lista salva anteriormente é mantida.</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>Ver o &amp;diário</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>Não há pasta para os seus arquivos: %1.</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>Seus arquivos não podem ser guardados em %1: esse caminho %2.</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>Os recordes feitos agora são exibidos, mas não guardados, e as janelas de salvar e abrir começam na sua pasta pessoal.</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>O arquivo de recordes %1 %2. Ele fica como está: os recordes feitos agora são exibidos, mas não guardados.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>O arquivo de recordes %1 está danificado. As pontuações legíveis são mantidas; o arquivo danificado será guardado como %2 na próxima vez que a lista for salva.</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Exportar diário</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>O jogo em andamento sumiu: %1 não existe.</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>Não foi possível ler o jogo em andamento: %1.
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>O arquivo ficou onde estava.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Ele foi guardado como %1.</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>Diário de bordo: %1. O diário recomeça aqui.</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>não foi possível gravar o diário de bordo ao lado de %1</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>não foi possível gravar as estatísticas em %1</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>O arquivo de estatísticas %1 estava danificado. As estatísticas recomeçam do zero.</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>O arquivo de estatísticas %1 estava danificado e foi guardado como %2. As estatísticas recomeçam do zero.</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>Jogos curtos:</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>Jogos normais:</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>Jogos longos:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Recordes do Zenthari Trader</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>UAU!</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Pronto</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>Inspeção do IRS</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>Encontraram com você mercadorias ilegais pelas quais nenhum imposto foi pago. O que você deseja fazer?</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>Jogar a carga fora (sem provas, sem crime).</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>FUGIR!  (não custa nada se der certo, mas é muito ruim se pegarem você).</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>Declarar-se culpado (costuma resultar em penas mais leves).</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>Contratar um advogado (custa 20 % do seu dinheiro ou $5,000, o que for maior; sucesso variável).</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>Proferir sentença</translation>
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
        <translation>Galáxia</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>O que aconteceu</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>Variação da dívida</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dívida</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation> (mercado negro)</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>%1 unidades de carga perdidas</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>%1 unidades de carga jogadas fora</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>%1 unidades de carga roubadas</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>%1 unidades de carga confiscadas</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>%1 unidades de escudo perdidas</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>nave destruída e substituída por uma Pula-Planetas</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>%1 na dívida</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>%1 anos perdidos</translation>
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
        <translation>perigo</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>Contornou: %1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>Atravessou: %1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>Escapou dos piratas</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>Tentou fugir dos piratas e não conseguiu</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>Fugiu dos piratas e escapou</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>Pediu ajuda; os piratas atacaram primeiro</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>Pediu ajuda; a polícia chegou a tempo</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>Jogou a carga fora antes de o IRS embarcar</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>Tentou fugir do IRS e não conseguiu</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>Fugiu do IRS e escapou</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>Confessou a culpa ao IRS</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>Contratou um advogado e ganhou a causa</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>Contratou um advogado e perdeu a causa</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Comércio</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>Voos</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>Banco e lojas</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>Compra de %1 %2 a %3</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>Venda de %1 %2 a %3</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>Venda como sucata de %1 %2 a %3</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>Empréstimo de %1</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>Pagamento de %1</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>Compra de %1 unidades de combustível</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>Reparo de %1 unidades de escudo</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>Compra da nave %1 por %2; a %3 rendeu %4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>Partida para %1: pedágio %2, juros %3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>; as tendências de consumo mudaram</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>Pouso em %1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>MUDAM AS TENDÊNCIAS DE CONSUMO!! A OFERTA E A PROCURA DE TODAS AS GALÁXIAS MUDAM!</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salvar jogo</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir jogo</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Negociar</translation>
    </message>
    <message>
        <source>Black Market</source>
        <translation>Mercado negro</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>Comprar combustível</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>Reparar escudo</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Comprar nave nova</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Salvar jogo</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>&amp;Abrir jogo</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>&amp;Ir ao destino escolhido</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Entreposto</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>&amp;Mercado negro</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banco</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>&amp;Reparar escudo</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>Comprar módulos de &amp;carga</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>Comprar combus&amp;tível</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>Comprar &amp;nave nova</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>&amp;Banco de dados</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>Busca de &amp;oferta/procura</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Preços normais das mercadorias</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>&amp;Sobre o Zenthari Trader</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Ligado</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>Não foi possível iniciar o jogo:
%1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>&amp;Diário de bordo</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>O jogo em andamento não pode ser guardado em %1. Salve-o com Arquivo › Salvar jogo antes de sair.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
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
        <translation>, localização atual</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>, destino escolhido</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>, oferece a mercadoria pesquisada</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>, procura a mercadoria pesquisada</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>não é uma imagem que o jogo consiga ler</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>é uma imagem de %1 x %2 pixels, muito mais do que o jogo desenha</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2; o jogo continua sem ele</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>Perigo natural</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALERTA</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>Contornar (sempre seguro, mas custa tempo).</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>Manter o curso (mais rápido, mas pode danificar o escudo ou destruir a nave).</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>AVANTE!</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Caffeine</source>
        <translation>Cafeína</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Listas de senhas</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>RAM recondicionada</translation>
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
        <translation>Modafinila</translation>
    </message>
    <message>
        <source>Black Market Goods Prices</source>
        <translation>Preços do mercado negro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Servidores web</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Cabo de fibra óptica</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentradores</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Placas-mãe</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Monitores LCD de 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Modems DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Modems a cabo</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexadores</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Placas de vídeo</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Roteadores</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Impressoras a laser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanners</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Gravadores de DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Conversores de protocolo</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Discos rígidos</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Placas de som</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Cartões inteligentes</translation>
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
        <translation>Preços normais das mercadorias</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Pronto</translation>
    </message>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>Guia dos comerciantes de Zenthari</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Mercadoria:</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>Faixa de preço normal</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>Só é possível digitar números aqui.</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>Informações do mapa (clique em uma galáxia):</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>Local escolhido:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Oferece:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Procura:</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>Combustível necessário:</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>Tempo necessário:</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>Pedágio da Ponte Zenthari:</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>Combustível insuficiente</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>Dinheiro insuficiente</translation>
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
        <translation>Estamos no ano 2300. Você é um novo comerciante no universo Zenthari, dono de uma velha nave %1, com $5,000 em dinheiro, nenhuma dívida, 100 unidades de combustível e 100 unidades de escudo, estacionada em %2.

SUA MISSÃO
Compre mercadorias onde elas estão baratas, leve-as até onde são procuradas e venda-as caro. No caminho, você terá de lidar com empréstimos bancários, naves maiores e mais rápidas, escudo e combustível, perigos naturais, piratas espaciais e a Receita de Zenthari (o IRS).

O UNIVERSO
Dezesseis galáxias estão espalhadas ao acaso em um mapa de 6 colunas por 7 linhas. Cada uma vende quatro das 20 mercadorias comuns e compra outras quatro, e tem um mercado negro que vende duas das 6 mercadorias do mercado negro e compra outras duas.

A DURAÇÃO DO JOGO
Ao começar um novo jogo, você escolhe a duração dele:
  Curto:  o jogo termina depois do ano 2400.
  Normal: o jogo termina depois do ano 2700.
  Longo:  o jogo termina depois do ano 3500.
O tempo terrestre avança a cada voo, e com alguns infortúnios. Na primeira vez que você apertar IR depois que o tempo terrestre tiver passado do ano final, o jogo acaba (um tempo exatamente no ano final ainda permite mais um voo).

PONTUAÇÃO
Seu patrimônio é o seu dinheiro, menos a sua dívida, mais cada unidade de carga a bordo, avaliada pelo preço que você pagou por ela. Cada duração de jogo tem a sua própria lista de recordes, com três lugares; um patrimônio acima de um deles garante um lugar para você.

O BANCO
O Banco Zenthari (Banco, Ctrl+B) empresta dinheiro a você e o recebe de volta quando você quiser, entre um voo e outro. Você pode pedir emprestado enquanto a sua dívida ficar em $50,000 ou menos. Cada voo acrescenta 7 % de juros à sua dívida, seja ele longo ou curto; por isso o dinheiro emprestado precisa render mais do que isso entre dois voos. Os pagamentos saem do seu dinheiro.

SALVAR
Arquivo &gt; Salvar jogo (Ctrl+S) grava o seu jogo em um arquivo; Arquivo &gt; Abrir jogo (Ctrl+O) continua a partir de um arquivo.</translation>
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
        <translation>OFERTA E PROCURA
Cada galáxia oferece (vende) quatro das 20 mercadorias comuns e procura (compra) outras quatro; o mercado negro dela vende duas das 6 mercadorias do mercado negro e compra outras duas. Você só pode vender uma mercadoria onde ela é procurada.

Cada voo, para onde quer que seja, sorteia de novo todos os preços e todas as quantidades do universo; por isso os preços que você viu antes de partir terão mudado na chegada. De vez em quando (4 voos em 100) as tendências de consumo mudam: cada galáxia passa então a oferecer e procurar um novo conjunto de mercadorias.

ONDE NEGOCIAR
Clique em uma galáxia no mapa para ver o que ela oferece e procura. Para encontrar todas as galáxias que negociam uma mercadoria, aperte o botão O/P, escolha Banco de dados &gt; Busca de oferta/procura ou aperte F2: as galáxias que oferecem a mercadoria ficam contornadas de verde no mapa, e as que a procuram, de vermelho.

QUAL É UM PREÇO JUSTO?
Banco de dados &gt; Preços normais das mercadorias (também um botão no entreposto) mostra a faixa de preço habitual de cada mercadoria comum; o mercado negro tem o seu próprio guia. Os preços oferecidos podem ficar um pouco fora dessas faixas. As mercadorias comuns vão de cerca de %1; as do mercado negro, de cerca de %2.

COMPRAR E VENDER
Abra o entreposto (Negociar, Ctrl+T) ou o mercado negro (Ctrl+Z). Dê um clique duplo em uma mercadoria à venda para comprá-la, ou em uma mercadoria do seu inventário para vendê-la, e digite a quantidade; clique no máximo para colocá-lo no campo. Você pode comprar no máximo o que o seu dinheiro paga, o que está à venda e o que cabe no porão. Comprar mais de uma mercadoria que você já leva mantém uma só linha no inventário, com o preço médio pago.

Uma mercadoria comum que a galáxia não compra pode ser vendida como sucata no entreposto por $2 a unidade. O mercado negro não compra sucata.

CAPACIDADE DE CARGA
Cada unidade de cada mercadoria, comum ou do mercado negro, ocupa uma unidade de espaço no porão. A capacidade de carga da sua nave (%3 unidades em uma %4) é o máximo que você pode levar; uma nave maior leva mais.</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1: velocidade %2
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
        <translation>COMO VIAJAR
Sua localização atual tem um quadro vermelho no mapa. Clique em outra galáxia para escolhê-la como destino: ela ganha um quadro branco, e o painel Informações do mapa mostra o que ela oferece e procura, o combustível e o tempo que o voo exige e o pedágio da ponte. Depois aperte IR.

IR só funciona quando você tem o combustível e o dinheiro para o voo. Um valor que você não pode pagar aparece em vermelho.

DISTÂNCIA
As distâncias são medidas em casas do mapa, em linha reta: um vizinho ao lado fica a 1 casa, um vizinho na diagonal a cerca de 1.41 e os cantos do mapa a cerca de 7.81.

COMBUSTÍVEL
Cada casa custa 10 unidades de combustível.

O PEDÁGIO DA PONTE ZENTHARI
Cada casa custa $20 de pedágio, pagos em dinheiro na partida: $20 até um vizinho, $28 na diagonal, $156 de um canto ao outro. Quanto mais longa a viagem, mais alto o pedágio.

VELOCIDADE
Na velocidade padrão, um voo leva um ano terrestre por casa. Uma nave mais rápida precisa de menos: a velocidade 2 leva metade do tempo, a velocidade 3 um terço e a velocidade 4 um quarto. As naves e suas velocidades:
%1
JUROS
Cada voo, longo ou curto, acrescenta 7 % à sua dívida.

EVENTOS ESPECIAIS NO CAMINHO
Um voo pode encontrar um perigo natural e, separadamente, piratas espaciais: cada um tem uma chance de 4 em 100 em uma viagem de uma casa, e mais 5 em 100 para cada casa adicional (arredondado), até 39 em 100 nas viagens mais longas. Com mercadorias do mercado negro a bordo, o IRS também pode parar você. Veja a página Eventos especiais.</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1: %2, carga %3, escudo %4, combustível %5, velocidade %6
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
        <translation>COMBUSTÍVEL
O combustível custa $10 a unidade (Comprar combustível, Ctrl+F); você pode encher o tanque até a capacidade da sua nave. Cada voo gasta 10 unidades por casa de distância. Quando o tanque tem menos do que um voo precisa, o valor Combustível necessário fica vermelho e IR fica desativado.

ESCUDO
Os reparos do escudo custam $100 a unidade (Reparar escudo, Ctrl+R), até a capacidade de escudo da sua nave. O escudo se perde com os perigos naturais e os piratas espaciais. Uma nave cujo escudo chega a zero é destruída: você perde toda a carga, recebe uma nova nave %1 com 100 unidades de combustível e 100 de escudo, e $10,000 são somados à sua dívida. O seu dinheiro não é tocado.

NAVES NOVAS
Comprar nave nova (Ctrl+P) vende qualquer outra nave. O estaleiro não aceita dinheiro emprestado: o preço de uma nave precisa ser coberto pelo seu dinheiro líquido (dinheiro menos dívida) e é pago com o seu dinheiro. Você não recebe nada pela nave antiga. Toda nave vem com o tanque cheio e o escudo completo, mesmo que seja menor que a anterior. A sua carga continua a bordo; se for mais do que o novo porão comporta, você não pode comprar mais até vender uma parte.

As naves:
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
        <translation>PERIGOS NATURAIS
Um buraco negro, uma tempestade de asteroides, uma supernova, um buraco de minhoca ou outra anomalia pode estar no seu caminho (de 4 em 100 em uma viagem de uma casa até 39 em 100 na mais longa). Você escolhe:
  Contornar: sempre seguro, mas custa de 1 a 20 anos de tempo terrestre.
  Manter o curso: custa de 5 a 40 unidades de escudo. Se isso zerar o seu escudo, a sua nave é destruída (veja Estaleiros). Com 41 unidades de escudo ou mais, você sempre passa.

PIRATAS ESPACIAIS
Piratas podem parar você com a mesma chance de um perigo, sorteada separadamente, depois de um eventual perigo. Você escolhe:
  Fugir: os piratas alcançam você 36 vezes em 100 na velocidade 1, 33 na velocidade 2, 30 na velocidade 3 e 27 na velocidade 4.
  Jogar a carga fora: você perde toda a carga, mas sempre escapa ileso.
  Pedir ajuda: a Polícia Zenthari chega a tempo 74 vezes em 100. Se você leva mercadorias do mercado negro, a polícia sempre deixa você à mercê dos piratas.
Quando os piratas alcançam você, eles levam toda a sua carga e os tiros deles custam de 10 a 40 unidades de escudo; com o escudo em zero, a sua nave é destruída.

O IRS
Só é inspecionada uma nave que leva mercadorias do mercado negro. A chance, em 100, é a distância em casas vezes as unidades do mercado negro a bordo, dividida por 20 e arredondada para cima, menos um: 100 unidades por 5 casas dão 24 em 100, 20 unidades por 1 casa não dão nenhuma, e acima de 2,000 casas vezes unidades a inspeção é certa. Você escolhe:
  Jogar a carga fora: toda a sua carga vai para o espaço, mercadorias comuns inclusive; sem multa, sem prisão.
  Fugir: você escapa 42 vezes em 100 na velocidade 1, 44 na velocidade 2, 46 na velocidade 3 e 48 na velocidade 4. Se pegarem você, toda a sua carga é confiscada, você paga uma multa de $1,000 a $10,000 e passa de 2 a 20 anos na prisão.
  Declarar-se culpado: toda a sua carga é confiscada, a multa é de $1,000 e a pena, de 2 a 4 anos.
  Contratar um advogado: os honorários são 20 % do seu dinheiro ou $5,000, o que for maior, e são devidos qualquer que seja o veredito. Você ganha a causa 51 vezes em 100 e fica com a carga; caso contrário, toda a sua carga é confiscada, você paga uma multa de $1,000 a $10,000 e passa de 2 a 20 anos na prisão.
Multas e honorários são somados à sua dívida, não tirados do seu dinheiro. Os anos de prisão são somados ao tempo terrestre e podem levá-lo além do fim do jogo.</translation>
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
        <translation>ALGUMAS DICAS
- Faça viagens curtas. Combustível, pedágio e tempo crescem com a distância, assim como as chances de perigos, piratas e IRS.
- Confira os preços normais das mercadorias antes de comprar: um preço perto do topo da faixa deixa pouco lucro.
- Verifique se uma galáxia compra o que você compra. Use a busca O/P (F2) antes de carregar, e lembre-se de que os preços são sorteados de novo a cada voo.
- Não leve muitas mercadorias do mercado negro para longe: a chance do IRS cresce com as duas coisas.
- Mantenha o escudo acima de 40 se você gosta de atravessar perigos.
- Fique de olho na sua dívida. A 7 % por voo, um empréstimo cresce rápido; pague-o quando o dinheiro não estiver rendendo mais.
- Fique de olho no tempo terrestre. O jogo termina no primeiro IR depois do ano final, e uma longa pena de prisão ou um desvio podem aproximar esse dia mais do que você imagina.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Comércio</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Viagens</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>Estaleiros</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>Eventos especiais</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Estratégias</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Você tentou passar, mas a sua nave foi DESTRUÍDA! Você recebeu outra nave Pula-Planetas e a sua dívida aumentou em $10,000!</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Você tentou escapar, mas a sua nave foi DESTRUÍDA! Você recebeu outra nave Pula-Planetas e a sua dívida aumentou em $10,000!</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>A sua carga é jogada fora antes que o IRS possa embarcar na sua nave. O fiscal volta para a nave dele batendo os pés de raiva.</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>O IRS pega você e confisca a sua carga! Você leva uma multa de $%1 e passa %2 anos na prisão.</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>Você consegue escapar do IRS, mas fica pensando quanto tempo vai levar até encontrarem você de novo.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>Você foi considerado culpado de posse de mercadorias ilegais! O juiz é brando: multa de $%1 e %2 anos de prisão.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Você foi considerado culpado de posse de carga ilegal! Você leva uma multa de $%1 e passa %2 anos na prisão.</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>O seu advogado consegue a sua absolvição por um detalhe técnico!</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>%1 à vista! O que você deseja fazer?</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>Você contornou o perigo, mas isso lhe custou %1 anos do seu precioso tempo!</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>Você passou, mas isso lhe custou %1 unidades de escudo!</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Depois de arrancar %1 unidades do seu escudo, os piratas alcançam você e levam a sua carga!</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>Você escapa dos piratas, mas ouve pelo rádio as palavras &quot;Da próxima vez...&quot;.</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>A sua carga foi jogada fora. Os piratas param para recolhê-la, e você consegue escapar.</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>As autoridades chegam, mas encontram mercadorias do mercado negro na sua nave e deixam você à mercê dos piratas.</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>A Polícia Zenthari chega bem a tempo de salvar você. Enquanto os piratas são levados, você ouve um deles dizer que agora você é um homem marcado!</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>A Polícia Zenthari não chega a tempo e, depois de arrancar %1 unidades do seu escudo, os piratas alcançam você e levam a sua carga!</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>Entreposto de %1</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>Mercado negro de %1</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>Erro: não é possível gravar no arquivo.</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>Erro: o arquivo não existe ou está danificado.</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Jogos do Zenthari Trader (*.zht)</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>não é um caminho completo</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>não pode ser gravado</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>é um link que não leva a lugar nenhum</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>não pode ser criado</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>nem HOME nem XDG_DATA_HOME estão definidas</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>Você não pode comprar nada enquanto seu dinheiro estiver abaixo de $0.</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>Seu dinheiro não dá para uma única unidade.</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>Dinheiro insuficiente para %1 unidades: você pode comprar %2.</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>Só há %1 à venda aqui.</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>Não resta nada à venda aqui.</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>No porão só cabem mais %1.</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>O porão está cheio.</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>No tanque só cabem mais %1.</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>O tanque está cheio.</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>O escudo só precisa de mais %1.</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>O escudo está com força total.</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>Você só tem %1.</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>Você não tem mais nada disso para vender.</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>Esta galáxia só compra mais %1.</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>Esta galáxia não compra mais disso.</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>O banco empresta no máximo mais %1.</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>O banco não empresta mais nada até você pagar parte da dívida.</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>Só são aceitos números inteiros.</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>Um valor não pode ser menor que 0.</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>Venda pelo menos uma unidade.</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>Você não deve nada ao banco.</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>Você só deve %1.</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>Você não tem dinheiro para pagar.</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>Você só tem %1 em dinheiro.</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>O dinheiro não pode passar de %1.</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>Essa nave não existe.</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>Você já pilota esta nave.</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>Seu dinheiro líquido de %1 não cobre o preço de %2.</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>Compra de %1 %2</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>Venda de %1 %2</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>Venda como sucata de %1 %2</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>Compra de %1 unidades de combustível</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>Reparo de %1 unidades de escudo</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>Empréstimo de %1</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>Pagamento de %1</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>Compra da nave %1</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>Compra da nave %1</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>Sem procura</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>Que pena, não há procura por essa mercadoria aqui. O que você deseja fazer?</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>Vender como sucata (receba $2 por unidade).</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>Deixa pra lá</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>Clique aqui e arraste para mover esta janela.</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>Busca de oferta / procura</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>Mercadorias normais</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>Mercadorias do mercado negro</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>Escolha uma mercadoria</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>Galáxias que oferecem</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>Galáxias que procuram</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>No mapa, as galáxias que oferecem ficam destacadas em verde, e as que procuram, em vermelho.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>Escolha uma mercadoria:</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>Galáxias que oferecem:</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>Galáxias que procuram:</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>Comprar combustível</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>Setor de abastecimento</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>Combustível atual:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Capacidade do tanque:</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>O combustível custa $10 por unidade</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>Comprar unidades de combustível:</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>Unidades de combustível a comprar</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>Número máximo de unidades que você pode comprar:</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>Comprar reparos do escudo</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>Setor de recarga de escudos</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>Escudo atual:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Capacidade do escudo:</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>O escudo custa $100 por unidade</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>Comprar unidades de escudo:</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>Unidades de escudo a comprar</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>Número máximo de unidades que você pode comprar:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Estaleiros Zenthari</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>Piratas espaciais</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>Piratas espaciais pela bochecha de bombordo!!! O que você deseja fazer?</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>Fugir (o sucesso depende da velocidade da nave).</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>Jogar a carga fora (eles ficam com a carga, mas você fica com a vida).</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>Pedir ajuda (sucesso variável; nem tente se estiver levando mercadorias do mercado negro).</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>IR</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>Duração do jogo</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>Curto (termina no ano 2400)</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>Normal (termina no ano 2700)</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>Longo (termina no ano 3500)</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>Começar o jogo</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Carregar jogo salvo</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** Instruções **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Continuar jogo</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>Jogos curtos</translation>
    </message>
    <message>
        <source>short</source>
        <translation>curto</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>Jogos normais</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>Jogos longos</translation>
    </message>
    <message>
        <source>long</source>
        <translation>longo</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Jogos iniciados</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Jogos concluídos</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>Melhor patrimônio</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>Patrimônio médio</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>Último patrimônio</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>Naves perdidas</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>Melhor venda única</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>Patrimônio dos últimos jogos</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimônio</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Nenhum jogo foi concluído ainda.</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>&amp;Apagar estatísticas</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>Jogo %1 (%2)</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>Apagar as estatísticas de todos os jogos até agora?</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>O/P</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>Busca de oferta/procura</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Localização:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Oferece:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Procura:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Dinheiro:</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>Tempo terrestre:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Dívida:</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>Combustível (atual/máx.):</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>Escudo (atual/máx.):</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>Entreposto</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>Comércio no mercado negro</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>Mercadorias à venda:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Preço:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>Mercadorias procuradas:</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>Seu inventário:</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>Comprado por:</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>Comprado por:</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>Dê um clique duplo em uma mercadoria à venda para comprá-la, ou em um item do seu inventário para vendê-lo. Depois você vai confirmar o pedido e informar a quantidade.</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Preços normais das mercadorias</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>Que pena, não há procura por essa mercadoria aqui.</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Pronto</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>nada ainda</translation>
    </message>
</context>
</TS>
