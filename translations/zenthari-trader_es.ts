<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>Acerca de Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>Versión 1.0

Un juego de comercio entre las dieciséis galaxias
del universo Zenthari.

Hecho por el equipo de Zenthari Trader.
Imágenes y sonidos creados con las herramientas del juego.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>zt::BankForm</name>
    <message>
        <source>The Bank</source>
        <translation>El banco</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>7 % por año terrestre</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Efectivo:</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>Deuda actual:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Tipo de interés:</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>Préstamo máximo:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>Cantidad a pedir prestada</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>Cantidad a devolver</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>Pedir un préstamo:</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>Devolver:</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>Haga clic en la deuda actual o en el préstamo máximo para poner esa cantidad en la casilla correspondiente</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>Banco de Zenthari</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>No puede pedir más de $50,000</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>Saltaplanetas</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Carabela de carga</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galeón galáctico</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fragata de clase I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fragata de clase II</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>Fragata de clase III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>¡Zenthari Intrépida!</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Comprar nave nueva</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>Nave actual:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Efectivo:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Deuda:</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>Efectivo neto:</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>Los astilleros de Zenthari no aceptan dinero prestado por un banco. Solo puede comprar naves con su efectivo neto (a la izquierda).</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>Elegir nave</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>Elegir nave:</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>Características:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>Capacidad de carga:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Capacidad del depósito:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Capacidad del escudo:</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>Comprar esta nave</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Astilleros de Zenthari</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>Sección de naves nuevas</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>Cuaderno de bitácora</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguno todavía</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>Entradas mostradas</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Todas las entradas</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Libro de cuentas</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>Beneficio de las ventas:</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>Peajes pagados:</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>Intereses pagados:</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>Carga perdida en sucesos:</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>Multas, tasas y naves:</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>Mejor negocio:</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>Peor negocio:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>&amp;Libro de cuentas</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>Patrimonio, efectivo y deuda tras cada vuelo</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>Tiempo terrestre (años)</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dólares</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>Todavía no se ha empezado ninguna partida.</translation>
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
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Deuda</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Servidores web</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Cable de fibra óptica</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentradores</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Placas base</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Monitores LCD de 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Módems DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Cablemódems</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexores</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Tarjetas gráficas</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Routers</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Impresoras láser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Escáneres</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Grabadoras de DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Conversores de protocolo</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Discos duros</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Tarjetas de sonido</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Tarjetas inteligentes</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Cámaras web</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Módems de 56k</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Cafeína</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Listas de contraseñas</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>RAM reacondicionada</translation>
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
        <translation>Modafinilo</translation>
    </message>
    <message>
        <source>Planet Hopper</source>
        <translation>Saltaplanetas</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Carabela de carga</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Galeón galáctico</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Fragata de clase I</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Fragata de clase II</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>Fragata de clase III</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>Zenthari Intrépida</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>Un agujero negro</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>Una tormenta de asteroides</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>Una supernova</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>Un agujero de gusano</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>Una anomalía espacial desconocida</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>¡Haga clic en el máximo para ponerlo en la casilla!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>Sección de compras</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>Mercancía a comprar:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>Cantidad disponible:</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>Capacidad de carga libre:</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>Como máximo puede comprar:</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>¿Cuántas comprar?</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>Cantidad a comprar</translation>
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
        <translation>Sección de ventas</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>Mercancía a vender:</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>Usted tiene:</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>Cantidad demandada:</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>Como máximo puede vender:</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>¿Cuántas vender?</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>Cantidad a vender</translation>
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
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>Patrimonio final:</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Su nombre:</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>¡Enhorabuena! ¡Se ha ganado un puesto en la lista de récords de los comerciantes de Zenthari!</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>Lo sentimos, su puntuación no basta para entrar en la lista de récords.</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>No se pudo guardar la lista de récords en %1. Se conserva la lista guardada antes.</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>Ver la &amp;bitácora</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>No hay carpeta para sus archivos: %1.</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>Sus archivos no pueden guardarse en %1: esa ruta %2.</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>Los récords que consiga ahora se muestran pero no se guardan, y las ventanas de guardar y abrir empiezan en su carpeta personal.</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>El archivo de récords %1 %2. No se modifica: los récords que consiga ahora se muestran pero no se guardan.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>El archivo de récords %1 está dañado. Se conservan las puntuaciones legibles; el archivo dañado se guardará como %2 la próxima vez que se guarde la lista.</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Exportar cuaderno</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>La partida en curso ha desaparecido: falta %1.</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>No se pudo leer la partida en curso: %1.
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>El archivo se queda donde está.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>Cuaderno de bitácora: %1. El cuaderno empieza de nuevo aquí.</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>no se pudo escribir el cuaderno de bitácora junto a %1</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>no se pudieron escribir las estadísticas en %1</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>El archivo de estadísticas %1 estaba dañado. Las estadísticas empiezan de nuevo.</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>El archivo de estadísticas %1 estaba dañado y se ha guardado como %2. Las estadísticas empiezan de nuevo.</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>Partidas cortas:</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>Partidas normales:</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>Partidas largas:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Récords de Zenthari Trader</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>¡GUAU!</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>Inspección del IRS</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>Le han encontrado mercancías ilegales por las que no se han pagado impuestos. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>Tirar la carga (sin pruebas no hay delito).</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>¡HUIR!  (no cuesta nada si sale bien, pero muy mal si le pillan).</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>Declararse culpable (suele traer penas más leves).</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>Contratar a un abogado (cuesta el 20 % de su efectivo o $5,000, lo que sea mayor; éxito variable).</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>Dictar sentencia</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>Tiempo terrestre</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxia</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>Qué pasó</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>Cambio de deuda</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Deuda</translation>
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
        <translation>%1 unidades de carga arrojadas por la borda</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>%1 unidades de carga robadas</translation>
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
        <translation>nave destruida y sustituida por un Saltaplanetas</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>%1 a la deuda</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>%1 años perdidos</translation>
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
        <translation>peligro</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>Rodeado: %1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>Atravesado: %1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>Escapó de los piratas</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>Huyó de los piratas y le alcanzaron</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>Huyó de los piratas y escapó</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>Pidió ayuda; los piratas atacaron primero</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>Pidió ayuda; la policía llegó a tiempo</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>Tiró la carga antes de que el IRS subiera a bordo</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>Huyó del IRS y le atraparon</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>Huyó del IRS y escapó</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>Se declaró culpable ante el IRS</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>Contrató a un abogado y fue absuelto</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>Contrató a un abogado y fue condenado</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Comercio</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>Vuelos</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sucesos</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>Banco y tiendas</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>Compra de %1 %2 a %3</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>Venta de %1 %2 a %3</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>Desguace de %1 %2 a %3</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>Préstamo de %1</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>Devolución de %1</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>Compra de %1 unidades de combustible</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>Reparación de %1 unidades de escudo</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>Compra: %1 por %2; por %3 le dieron %4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>Salida hacia %1: peaje %2, intereses %3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>; cambiaron las tendencias de consumo</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>Llegada a %1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>El juego no puede arrancar:
%1</translation>
    </message>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>¡¡CAMBIAN LAS TENDENCIAS DE CONSUMO!! ¡CAMBIAN LA OFERTA Y LA DEMANDA DE TODAS LAS GALAXIAS!</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Comerciar</translation>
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
        <translation>Comprar combustible</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>Reparar escudo</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Comprar nave nueva</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>&amp;Abrir partida</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>&amp;Ir al destino elegido</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Puesto comercial</translation>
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
        <translation>Reparar &amp;escudo</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>Comprar módulos de &amp;carga</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>Comprar combus&amp;tible</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>Comprar nave &amp;nueva</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>&amp;Banco de datos</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>Búsqueda de &amp;oferta/demanda</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Precios normales</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>&amp;Acerca de Zenthari Trader</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Activado</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>&amp;Cuaderno de bitácora</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>La partida en curso no se puede conservar en %1. Guárdela con Archivo › Guardar partida antes de salir.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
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
        <translation>, posición actual</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>, destino elegido</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>, ofrece la mercancía buscada</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>, demanda la mercancía buscada</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>no es una imagen que el juego pueda leer</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>es una imagen de %1 x %2 píxeles, mucho más de lo que dibuja el juego</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2; se sigue jugando sin ella</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>Peligro natural</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALERTA</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>Rodear (siempre seguro, pero cuesta tiempo).</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>Mantener el rumbo (más rápido, pero puede dañar el escudo o destruir la nave).</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>¡ADELANTE!</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>Guía de los comerciantes de Zenthari</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Artículo:</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>Precio habitual</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Cafeína</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Listas de contraseñas</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>RAM reacondicionada</translation>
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
        <translation>Modafinilo</translation>
    </message>
    <message>
        <source>Black Market Goods Prices</source>
        <translation>Precios del mercado negro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Servidores web</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Cable de fibra óptica</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Concentradores</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Placas base</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>Monitores LCD de 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>Módems DSL</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Cablemódems</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multiplexores</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Tarjetas gráficas</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Routers</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Impresoras láser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Escáneres</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>Grabadoras de DVD</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Conversores de protocolo</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Discos duros</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Tarjetas de sonido</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Tarjetas inteligentes</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Cámaras web</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Módems de 56k</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>Precios normales</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>Aquí solo se pueden escribir números.</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>Información (haga clic en una galaxia):</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>Lugar elegido:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Ofrece:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Demanda:</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>Combustible necesario:</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>Tiempo necesario:</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>Peaje del puente de Zenthari:</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>No hay suficiente combustible</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>No hay suficiente efectivo</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>%1 por %2 a %3 por %4</translation>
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
        <translation>Estamos en el año 2300. Usted es un nuevo comerciante en el universo de Zenthari, dueño de una vieja nave %1, con $5,000 en efectivo, sin deudas, con 100 unidades de combustible y 100 unidades de escudo, atracada en %2.

SU MISIÓN
Compre mercancías donde estén baratas, llévelas a donde las quieran y véndalas caras. Por el camino tendrá que gestionar préstamos bancarios, naves más grandes y más rápidas, el escudo y el combustible, los peligros naturales, los piratas espaciales y la hacienda de Zenthari (el IRS).

EL UNIVERSO
Dieciséis galaxias están repartidas al azar en un mapa de 6 columnas por 7 filas. Cada una vende cuatro de las 20 mercancías normales y compra otras cuatro, y tiene un mercado negro que vende dos de las 6 mercancías del mercado negro y compra otras dos.

LA DURACIÓN DE LA PARTIDA
Al empezar una partida nueva, usted elige su duración:
  Corta:  la partida termina después del año 2400.
  Normal: la partida termina después del año 2700.
  Larga:  la partida termina después del año 3500.
El tiempo terrestre avanza con cada vuelo, y con algunas desgracias. La primera vez que pulse IR cuando el tiempo terrestre haya pasado el año final, la partida termina (un tiempo justo en el año final aún le deja volar una vez más).

LA PUNTUACIÓN
Su patrimonio es su efectivo, menos su deuda, más cada unidad de carga que lleve a bordo, valorada al precio que pagó por ella. Cada duración de partida tiene su propia lista de tres récords; un patrimonio mayor que uno de ellos le da un puesto.

EL BANCO
El banco de Zenthari (Banco, Ctrl+B) le presta dinero y se lo cobra en cualquier momento entre dos vuelos. Puede pedir prestado mientras su deuda no pase de $50,000. Cada vuelo añade un 7 % de intereses a su deuda, sea largo o corto; el dinero prestado debe rendir más que eso entre dos vuelos. Las devoluciones salen de su efectivo.

GUARDAR
Archivo &gt; Guardar partida (Ctrl+S) guarda la partida en un archivo; Archivo &gt; Abrir partida (Ctrl+O) la continúa desde un archivo.</translation>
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
        <translation>OFERTA Y DEMANDA
Cada galaxia ofrece (vende) cuatro de las 20 mercancías normales y demanda (compra) otras cuatro; su mercado negro vende dos de las 6 mercancías del mercado negro y compra otras dos. Solo puede vender una mercancía donde se demanda.

Cada vuelo, a donde sea, vuelve a sortear todos los precios y todas las cantidades del universo: los precios que vio antes de partir habrán cambiado al llegar. De vez en cuando (4 vuelos de cada 100) cambian las tendencias de consumo: cada galaxia pasa a ofrecer y demandar mercancías nuevas.

DÓNDE COMERCIAR
Haga clic en una galaxia del mapa para ver qué ofrece y qué demanda. Para encontrar todas las galaxias que comercian con una mercancía, pulse el botón O/D, elija Banco de datos &gt; Búsqueda de oferta/demanda o pulse F2: las galaxias que ofrecen la mercancía se marcan en verde en el mapa, y las que la demandan, en rojo.

¿CUÁL ES UN PRECIO JUSTO?
Banco de datos &gt; Precios normales (también un botón del puesto comercial) muestra el precio habitual de cada mercancía normal; el mercado negro tiene su propia guía. Los precios ofrecidos pueden salirse un poco de esos márgenes. Las mercancías normales van de unos %1; las del mercado negro, de unos %2.

COMPRAR Y VENDER
Abra el puesto comercial (Comerciar, Ctrl+T) o el mercado negro (Ctrl+Z). Haga doble clic en una mercancía en venta para comprarla, o en una de su inventario para venderla, e indique la cantidad; un clic en el máximo lo pone en la casilla. Puede comprar como mucho lo que pague su efectivo, lo que se ofrezca y lo que quepa en su bodega. Si compra más de una mercancía que ya lleva, sigue habiendo una sola línea en el inventario, con el precio medio pagado.

Una mercancía normal que la galaxia no compra puede desguazarse en el puesto comercial por $2 la unidad. El mercado negro no desguaza nada.

CAPACIDAD DE CARGA
Cada unidad de cada mercancía, normal o del mercado negro, ocupa una unidad de espacio en su bodega. La capacidad de carga de su nave (%3 unidades en una %4) es lo máximo que puede llevar; una nave más grande lleva más.</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1: velocidad %2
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
        <translation>CÓMO VIAJAR
Su posición actual tiene un recuadro rojo en el mapa. Haga clic en otra galaxia para elegirla como destino: recibe un recuadro blanco, y el panel de información muestra qué ofrece y qué demanda, el combustible y el tiempo que necesita el vuelo y el peaje del puente. Después pulse IR.

IR solo funciona si tiene el combustible y el efectivo para el vuelo. Una cifra que no puede pagar aparece en rojo.

DISTANCIA
Las distancias se miden en casillas del mapa, en línea recta: un vecino al lado está a 1 casilla, un vecino en diagonal a unas 1.41 y las esquinas del mapa a unas 7.81.

COMBUSTIBLE
Cada casilla cuesta 10 unidades de combustible.

EL PEAJE DEL PUENTE DE ZENTHARI
Cada casilla cuesta $20 de peaje, pagados en efectivo al salir: $20 a un vecino, $28 en diagonal, $156 de esquina a esquina. Cuanto más largo el viaje, más alto el peaje.

VELOCIDAD
A velocidad normal, un vuelo dura un año terrestre por casilla. Una nave más rápida tarda menos: la velocidad 2 tarda la mitad, la velocidad 3 un tercio y la velocidad 4 un cuarto. Las naves y sus velocidades:
%1
INTERESES
Cada vuelo, largo o corto, añade un 7 % a su deuda.

SUCESOS POR EL CAMINO
En un vuelo puede encontrarse un peligro natural y, por separado, piratas espaciales: cada uno tiene 4 posibilidades entre 100 en un viaje de una casilla, y 5 más entre 100 por cada casilla adicional (redondeado), hasta 39 entre 100 en los viajes más largos. Con mercancías del mercado negro a bordo, también puede pararle el IRS. Vea la página Sucesos.</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1: %2, carga %3, escudo %4, combustible %5, velocidad %6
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
        <translation>COMBUSTIBLE
El combustible cuesta $10 la unidad (Comprar combustible, Ctrl+F); puede llenar el depósito hasta la capacidad de su nave. Cada vuelo gasta 10 unidades por casilla de distancia. Cuando su depósito tiene menos de lo que necesita un vuelo, la cifra Combustible necesario se pone en rojo e IR no funciona.

ESCUDO
Las reparaciones del escudo cuestan $100 la unidad (Reparar escudo, Ctrl+R), hasta la capacidad de escudo de su nave. El escudo se pierde con los peligros naturales y los piratas espaciales. Una nave cuyo escudo llega a cero queda destruida: pierde toda su carga, le dan una nueva %1 con 100 unidades de combustible y 100 de escudo, y se suman $10,000 a su deuda. Su efectivo no se toca.

NAVES NUEVAS
Comprar nave nueva (Ctrl+P) vende cualquier otra nave. El astillero no acepta dinero prestado: el precio de una nave debe cubrirlo su efectivo neto (efectivo menos deuda), y se paga de su efectivo. Por su nave vieja no recibe nada. Cada nave viene con el depósito y el escudo llenos, aunque sea más pequeña que la anterior. Su carga sigue a bordo; si supera la nueva bodega, no podrá comprar más hasta que venda parte.

Las naves:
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
        <translation>PELIGROS NATURALES
Un agujero negro, una tormenta de asteroides, una supernova, un agujero de gusano u otra anomalía puede cruzarse en su camino (desde 4 entre 100 en un viaje de una casilla hasta 39 entre 100 en el más largo). Usted elige:
  Rodear: siempre seguro, pero cuesta de 1 a 20 años de tiempo terrestre.
  Mantener el rumbo: cuesta de 5 a 40 unidades de escudo. Si eso deja su escudo a cero, su nave queda destruida (vea Astilleros). Con 41 unidades de escudo o más siempre pasa.

PIRATAS ESPACIALES
Los piratas pueden pararle con la misma probabilidad que un peligro, sorteada por separado, después de un posible peligro. Usted elige:
  Huir: los piratas le alcanzan 36 veces de 100 a velocidad 1, 33 a velocidad 2, 30 a velocidad 3 y 27 a velocidad 4.
  Tirar la carga: pierde toda su carga, pero siempre escapa ileso.
  Pedir ayuda: la policía de Zenthari llega a tiempo 74 veces de 100. Si lleva mercancías del mercado negro, la policía le deja siempre a merced de los piratas.
Cuando los piratas le alcanzan, se llevan toda su carga y sus disparos le cuestan de 10 a 40 unidades de escudo; con el escudo a cero, su nave queda destruida.

EL IRS
Solo se inspecciona una nave que lleve mercancías del mercado negro. La probabilidad, entre 100, es la distancia en casillas por las unidades del mercado negro a bordo, dividida entre 20 y redondeada hacia arriba, menos uno: 100 unidades en 5 casillas dan 24 entre 100, 20 unidades en 1 casilla no dan ninguna, y por encima de 2,000 casillas por unidades la inspección es segura. Usted elige:
  Tirar la carga: toda su carga sale por la borda, mercancías normales incluidas; sin multa ni prisión.
  Huir: escapa 42 veces de 100 a velocidad 1, 44 a velocidad 2, 46 a velocidad 3 y 48 a velocidad 4. Si le atrapan, le confiscan toda la carga, le multan con $1,000 a $10,000 y pasa de 2 a 20 años en prisión.
  Declararse culpable: le confiscan toda la carga, la multa es de $1,000 y la condena de 2 a 4 años.
  Contratar a un abogado: sus honorarios son el 20 % de su efectivo o $5,000, lo que sea mayor, y se pagan sea cual sea el veredicto. Le absuelven 51 veces de 100 y conserva su carga; si no, le confiscan toda la carga, le multan con $1,000 a $10,000 y pasa de 2 a 20 años en prisión.
Las multas y los honorarios se suman a su deuda; no se cobran de su efectivo. Los años de prisión se suman al tiempo terrestre y pueden llevarlo más allá del final de la partida.</translation>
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
        <translation>ALGUNOS CONSEJOS
- Haga viajes cortos. El combustible, el peaje y el tiempo crecen con la distancia, y también las posibilidades de peligros, piratas y del IRS.
- Consulte los precios normales antes de comprar: un precio cerca del tope de su margen deja poco beneficio.
- Asegúrese de que una galaxia compra lo que usted compra. Use la búsqueda O/D (F2) antes de cargar, y recuerde que los precios se sortean de nuevo en cada vuelo.
- No lleve muchas mercancías del mercado negro muy lejos: la probabilidad del IRS crece con ambas cosas.
- Mantenga el escudo por encima de 40 si le gusta atravesar los peligros.
- Vigile su deuda. Al 7 % por vuelo, un préstamo crece deprisa; devuélvalo cuando el efectivo no rinda más.
- No pierda de vista el tiempo terrestre. La partida termina con el primer IR después del año final, y una larga condena o un rodeo pueden acercar ese día más de lo que cree.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Comercio</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>Astilleros</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>Sucesos</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Estrategias</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>¡Intentó pasar, pero su nave fue DESTRUIDA! Le han dado otra nave Saltaplanetas y su deuda ha aumentado en $10,000.</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>¡Intentó escapar, pero su nave fue DESTRUIDA! Le han dado otra nave Saltaplanetas y su deuda ha aumentado en $10,000.</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>Su carga sale por la borda antes de que el IRS suba a bordo. El inspector vuelve a su nave dando zancadas de rabia.</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>¡El IRS le atrapa y le confisca la carga! Le multan con $%1 y pasa %2 años en prisión.</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>Consigue escapar del IRS, pero se pregunta cuánto tardarán en volver a encontrarle.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>¡Le declaran culpable de posesión de mercancías ilegales! El juez es indulgente: $%1 de multa y %2 años de prisión.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>¡Le declaran culpable de posesión de carga ilegal! Le multan con $%1 y pasa %2 años en prisión.</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>¡Su abogado consigue la absolución por un defecto de forma!</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>Se ha detectado: %1. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>¡Rodeó el peligro, pero le costó %1 años de su valioso tiempo!</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>¡Pasó, pero le costó %1 unidades de escudo!</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>¡Tras arrancarle %1 unidades de escudo, los piratas le alcanzan y se llevan su carga!</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>Escapa de los piratas, pero oye por la radio: «La próxima vez…»</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>Su carga ha salido por la borda. Los piratas se detienen a recogerla y usted puede escapar.</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>Llegan las autoridades, pero encuentran mercancías del mercado negro en su nave y le dejan a merced de los piratas.</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>¡La policía de Zenthari llega justo a tiempo para salvarle! Mientras se los llevan, oye a uno de los piratas decir que ahora es usted un hombre marcado.</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>¡La policía de Zenthari no llega a tiempo y, tras arrancarle %1 unidades de escudo, los piratas le alcanzan y se llevan su carga!</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>Puesto comercial de %1</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>Mercado negro de %1</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>no es una ruta completa</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>no admite escritura</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>es un enlace a nada</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>no están definidas ni HOME ni XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>Error: no se puede escribir en el archivo.</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>Error: el archivo no existe o está dañado.</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Partidas de Zenthari Trader (*.zht)</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>No puede comprar nada mientras su efectivo esté por debajo de $0.</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>Su efectivo no alcanza para una sola unidad.</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>No tiene efectivo suficiente para %1 unidades: puede comprar %2.</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>Aquí solo hay %1 a la venta.</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>Aquí ya no queda nada a la venta.</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>En la bodega solo caben %1 más.</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>La bodega está llena.</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>En el depósito solo caben %1 más.</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>El depósito está lleno.</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>Al escudo solo le faltan %1.</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>El escudo está a plena potencia.</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>Solo tiene %1.</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>No le queda nada que vender.</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>Esta galaxia solo compra %1 más.</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>Esta galaxia ya no compra más.</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>El banco le presta como máximo %1 más.</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>El banco no le presta nada más hasta que devuelva parte de la deuda.</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>Solo se aceptan números enteros.</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>Una cantidad no puede ser menor que 0.</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>Venda al menos una unidad.</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>No le debe nada al banco.</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>Solo debe %1.</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>No tiene efectivo con que pagar.</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>Solo tiene %1 en efectivo.</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>El efectivo no puede superar %1.</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>Esa nave no existe.</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>Ya pilota esta nave.</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>Su efectivo neto de %1 no cubre su precio de %2.</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>Compra de %1 %2</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>Venta de %1 %2</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>Desguace de %1 %2</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>Compra de %1 unidades de combustible</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>Reparación de %1 unidades de escudo</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>Préstamo de %1</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>Devolución de %1</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>Compra de la nave %1</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>Compra de la nave %1</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>Sin demanda</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>Lo sentimos, aquí no hay demanda de ese artículo. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>Desguazar la mercancía (recibe $2 por unidad).</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>Da igual</translation>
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
        <translation>Haga clic aquí y arrastre para mover la ventana.</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>Búsqueda de oferta / demanda</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>Mercancías normales</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>Mercado negro</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>Elegir mercancía</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>Galaxias que ofrecen</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>Galaxias que demandan</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>En el mapa, las galaxias que ofrecen se marcan en verde y las que demandan, en rojo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>Mercancía:</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>Galaxias que ofrecen:</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>Galaxias que demandan:</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>Comprar combustible</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>Sección de repostaje</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>Combustible actual:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Capacidad del depósito:</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>El combustible cuesta $10 por unidad</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>Unidades de combustible:</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>Unidades de combustible a comprar</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>Unidades que puede comprar como máximo:</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>Comprar reparaciones del escudo</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>Sección de recarga de escudos</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>Escudo actual:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Capacidad del escudo:</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>El escudo cuesta $100 por unidad</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>Unidades de escudo:</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>Unidades de escudo a comprar</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>Unidades que puede comprar como máximo:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Astilleros de Zenthari</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>Piratas espaciales</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>¡¡¡Piratas espaciales por la amura de babor!!! ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>Huir (el éxito depende de la velocidad de la nave).</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>Tirar la carga (ellos se quedan la carga, usted conserva la vida).</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>Pedir ayuda (éxito variable; inútil si lleva mercancías del mercado negro).</translation>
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
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>Duración de la partida</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>Corta (termina en el año 2400)</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>Normal (termina en el año 2700)</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>Larga (termina en el año 3500)</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>Empezar la partida</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** Instrucciones **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Continuar la partida</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>Partidas cortas</translation>
    </message>
    <message>
        <source>short</source>
        <translation>corta</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>Partidas normales</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>Partidas largas</translation>
    </message>
    <message>
        <source>long</source>
        <translation>larga</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Partidas empezadas</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>Mejor patrimonio</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>Patrimonio medio</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>Último patrimonio</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>Naves perdidas</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>Mejor venta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>Patrimonio de las últimas partidas</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimonio</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Todavía no se ha terminado ninguna partida.</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>&amp;Borrar estadísticas</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>Partida %1 (%2)</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>¿Borrar las estadísticas de todas las partidas jugadas hasta ahora?</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>O/D</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>Búsqueda de oferta/demanda</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Ofrece:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Demanda:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Efectivo:</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>Tiempo terrestre:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Deuda:</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>Combustible (actual/máx.):</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>Escudo (actual/máx.):</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>Puesto comercial</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>Comercio en el mercado negro</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>Mercancías en venta:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>Mercancías buscadas:</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>Su inventario:</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>Comprado a:</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>Comprado a:</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>Haga doble clic en una mercancía en venta para comprarla, o en un artículo de su inventario para venderlo. Después se le pedirá que confirme el pedido e indique la cantidad.</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Precios normales</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>Lo sentimos, aquí no hay demanda de ese artículo.</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>nada todavía</translation>
    </message>
</context>
</TS>
