<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>Об игре Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>Версия 1.0

Игра о торговле между шестнадцатью галактиками
вселенной Зентари.

Создана командой Zenthari Trader.
Картинки и звуки сделаны собственными средствами игры.</translation>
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
        <translation>Банк</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>7 % за земной год</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Наличные:</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>Текущий долг:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Процентная ставка:</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>Макс. кредит:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Действия:</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>Сумма займа</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>Сумма погашения</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>Занять</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>Погасить</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>Взять кредит:</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>Погасить:</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>Щёлкните по текущему долгу или макс. кредиту, чтобы перенести сумму в нужное поле</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>Банк Зентари</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>Нельзя занять больше $50,000</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>Попрыгунчик</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Грузовая каравелла</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Галактический галеон</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Фрегат I класса</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Фрегат II класса</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>Фрегат III класса</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>Зентари Интрепид!</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Купить новый корабль</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>Текущий корабль:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Наличные:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Долг:</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>Чистые наличные:</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>Верфи Зентари не принимают заёмные деньги из банка. Корабли можно покупать только на чистые наличные (слева).</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>Выбор корабля</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>Выберите корабль:</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>Характеристики:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>Вместимость трюма:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Объём бака:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Мощность щитов:</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>Купить выбранный корабль</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Верфи Зентари</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>Отдел новых кораблей</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>Бортовой журнал</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>пока нет</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>Показывать записи</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Показать:</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Гроссбух</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>Прибыль от всех продаж:</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>Уплачено сборов:</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>Уплачено процентов:</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>Груз, потерянный в событиях:</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>Штрафы, гонорары и корабли:</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>Лучшая сделка:</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>Худшая сделка:</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Экспорт в CSV...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>Гросс&amp;бух</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>Капитал, наличные и долг после каждого перелёта</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>Земное время (годы)</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Доллары</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>Ещё не начато ни одной игры.</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>&amp;Капитал</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Капитал</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Наличные</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Долг</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>Трафик</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Веб-серверы</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Оптоволокно</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Концентраторы</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Материнские платы</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>ЖК-мониторы 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSL-модемы</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Кабельные модемы</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Мультиплексоры</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Видеокарты</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Маршрутизаторы</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Лазерные принтеры</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Сканеры</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>DVD-рекордеры</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Конвертеры протоколов</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Жёсткие диски</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Звуковые карты</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Смарт-карты</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Веб-камеры</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Модемы 56k</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Кофеин</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Списки паролей</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>Восстановленная память</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Пиратский софт</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Сома</translation>
    </message>
    <message>
        <source>Modafinil</source>
        <translation>Модафинил</translation>
    </message>
    <message>
        <source>Planet Hopper</source>
        <translation>Попрыгунчик</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>Грузовая каравелла</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>Галактический галеон</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>Фрегат I класса</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>Фрегат II класса</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>Фрегат III класса</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>Зентари Интрепид</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>Чёрная дыра</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>Астероидный шторм</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>Сверхновая</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>Червоточина</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>Неизвестная пространственная аномалия</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Purchase</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>Отдел закупок</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>Покупка товара:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>В наличии:</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>Свободно в трюме:</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>Вы можете купить не больше:</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>Сколько купить?</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>Количество для покупки</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продать</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>Отдел продаж</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>Продажа товара:</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>У вас есть:</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>Спрос:</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>Вы можете продать не больше:</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>Сколько продать?</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>Количество для продажи</translation>
    </message>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>Щёлкните по максимуму, чтобы перенести его в поле!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>Торговец</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>Итоговый капитал:</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Игра окончена!</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>Поздравляем! Вы заслужили место в таблице рекордов торговцев Зентари!</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>Увы, вашего результата не хватило, чтобы попасть в таблицу рекордов.</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>Не удалось сохранить таблицу рекордов в %1. Прежняя сохранённая таблица остаётся в силе.</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>Открыть &amp;журнал</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>Для ваших файлов нет папки: %1.</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>Ваши файлы нельзя хранить в %1: этот путь %2.</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>Новые рекорды будут показаны, но не сохранены, а окна сохранения и открытия будут начинать с вашей домашней папки.</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>Файл рекордов %1 %2. Он останется нетронутым: новые рекорды будут показаны, но не сохранены.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>Файл рекордов %1 повреждён. Рекорды, которые удалось прочитать, сохранены; при следующем сохранении таблицы повреждённый файл останется как %2.</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Экспорт журнала</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>Текущая игра пропала: %1 отсутствует.</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>Не удалось прочитать текущую игру: %1.
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>Файл оставлен на месте.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Файл сохранён как %1.</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>Бортовой журнал: %1. Журнал начинается заново с этого места.</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>не удалось записать бортовой журнал рядом с %1</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>не удалось записать статистику в %1</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>Файл статистики %1 был повреждён. Статистика начинается заново.</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>Файл статистики %1 был повреждён и сохранён как %2. Статистика начинается заново.</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>Короткие игры:</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>Обычные игры:</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>Долгие игры:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Рекорды Zenthari Trader</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>ОГО!</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>Налоговая проверка</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>У вас обнаружены нелегальные товары, за которые не уплачены налоги. Что будете делать?</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>Сбросить груз (нет улик — нет преступления).</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>БЕЖАТЬ!  (ничего не стоит, если получится, но если поймают — очень плохо).</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>Признать вину (обычно наказание мягче).</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>Нанять адвоката (20 % ваших наличных или $5,000, смотря что больше; успех не гарантирован).</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>Вынести приговор</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>Земное время</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Галактика</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>Что произошло</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>Приход</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>Расход</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>Изменение долга</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Прибыль</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Наличные</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Долг</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation> (чёрный рынок)</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>потеряно %1 ед. груза</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>выброшено за борт %1 ед. груза</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>отнято %1 ед. груза</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>конфисковано %1 ед. груза</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>потеряно %1 ед. щитов</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>корабль уничтожен и заменён «Попрыгунчиком»</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>%1 к долгу</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>потеряно лет: %1</translation>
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
        <translation>опасность</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>Обошли стороной: %1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>Прошли насквозь: %1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>Ушли от пиратов</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>Бежали от пиратов, но попались</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>Бежали от пиратов и ушли</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>Позвали на помощь; пираты ударили первыми</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>Позвали на помощь; полиция успела вовремя</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>Сбросили груз до досмотра налоговой</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>Бежали от налоговой, но попались</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>Бежали от налоговой и ушли</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>Признали вину перед налоговой</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>Наняли адвоката и были оправданы</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>Наняли адвоката, но были осуждены</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Сделки</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>Перелёты</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>Банк и магазины</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>Покупка: %2, %1 ед. по %3</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>Продажа: %2, %1 ед. по %3</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>В утиль: %2, %1 ед. по %3</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>Заём %1</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>Погашение %1</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>Покупка топлива: %1 ед.</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>Ремонт щитов: %1 ед.</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>Покупка корабля «%1» за %2; за «%3» выручено %4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>Вылет в %1: сбор %2, проценты %3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>; потребительские тренды сменились</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>Прибытие в %1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>ПОТРЕБИТЕЛЬСКИЕ ТРЕНДЫ МЕНЯЮТСЯ!! СПРОС И ПРЕДЛОЖЕНИЕ ВСЕХ ГАЛАКТИК ТЕПЕРЬ ДРУГИЕ!</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Открыть игру</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Торговля</translation>
    </message>
    <message>
        <source>Black Market</source>
        <translation>Чёрный рынок</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>Купить топливо</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>Ремонт щитов</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>Купить новый корабль</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Сохранить игру</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>&amp;Открыть игру</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>&amp;Лететь к выбранной цели</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Торговый пост</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>&amp;Чёрный рынок</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Банк</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>Ремонт &amp;щитов</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>Купить &amp;грузовые модули</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>Купить то&amp;пливо</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>Купить новый &amp;корабль</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>&amp;Банк данных</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Руководство</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>Поиск &amp;предложения/спроса</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Цены обычных товаров</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>Об &amp;игре Zenthari Trader</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Вкл.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>В&amp;ыкл.</translation>
    </message>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>Игра не может запуститься:
%1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>С&amp;татистика</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>Бортовой &amp;журнал</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>Текущую игру нельзя хранить в %1. Перед выходом сохраните её через Файл › Сохранить игру.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
</context>
<context>
    <name>zt::MapView</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>, current location</source>
        <translation>, текущее местоположение</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>, выбранная цель</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>, продаёт искомый товар</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>, покупает искомый товар</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>не является изображением, которое игра может прочитать</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>является изображением %1 x %2 пикс., намного больше, чем рисует игра</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2; игра продолжается без этого файла</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>Природная опасность</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ТРЕВОГА</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>Обойти стороной (всегда безопасно, но отнимает время).</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>Держать курс (быстрее, но грозит повреждением щитов или гибелью корабля).</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>ВПЕРЁД!</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Caffeine</source>
        <translation>Кофеин</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>Списки паролей</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>Восстановленная память</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>Пиратский софт</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Сома</translation>
    </message>
    <message>
        <source>Modafinil</source>
        <translation>Модафинил</translation>
    </message>
    <message>
        <source>Black Market Goods Prices</source>
        <translation>Цены чёрного рынка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>Трафик</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>Веб-серверы</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>Оптоволокно</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>Концентраторы</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>Материнские платы</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>ЖК-мониторы 21&quot;</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSL-модемы</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>Кабельные модемы</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Мультиплексоры</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>Видеокарты</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>Маршрутизаторы</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>Лазерные принтеры</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Сканеры</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>DVD-рекордеры</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>Конвертеры протоколов</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>Жёсткие диски</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>Звуковые карты</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>Смарт-карты</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>Веб-камеры</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>Модемы 56k</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>Цены обычных товаров</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>Справочник торговца Зентари</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Товар:</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>Обычный диапазон цен</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>Здесь можно вводить только числа.</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>Сведения (щёлкните галактику на карте):</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>Выбранное место:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Продаёт:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Покупает:</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>Нужно топлива:</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>Нужно времени:</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>Мостовой сбор Зентари:</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>Не хватает топлива</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>Не хватает наличных</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>%1 (%2) до %3 (%4)</translation>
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
        <translation>Идёт 2300 год. Вы — начинающий торговец во вселенной Зентари. У вас есть старенький корабль «%1», $5,000 наличными, никаких долгов, 100 единиц топлива и 100 единиц щитов, а ваша стоянка — галактика %2.

ВАША ЗАДАЧА
Покупайте товары там, где они дёшевы, везите их туда, где они нужны, и продавайте дорого. По пути вам придётся разбираться с банковскими кредитами, более крупными и быстрыми кораблями, щитами и топливом, природными опасностями, космическими пиратами и Налоговой службой Зентари (или попросту налоговой).

ВСЕЛЕННАЯ
Шестнадцать галактик случайно разбросаны по карте из 6 столбцов и 7 строк. Каждая продаёт четыре из 20 обычных товаров и покупает четыре других, а ещё держит чёрный рынок, который продаёт два из 6 товаров чёрного рынка и покупает два других.

ПРОДОЛЖИТЕЛЬНОСТЬ ИГРЫ
Начиная новую игру, вы выбираете её продолжительность:
  Короткая: игра заканчивается после 2400 года.
  Обычная:  игра заканчивается после 2700 года.
  Долгая:   игра заканчивается после 3500 года.
Земное время идёт вперёд с каждым перелётом, а также при некоторых неудачах. Когда вы в первый раз нажмёте ПУСК после того, как земное время перевалит за последний год игры, игра закончится (если время в точности равно последнему году, можно слетать ещё раз).

ПОДСЧЁТ ОЧКОВ
Ваш капитал — это наличные минус долг плюс каждая единица груза на борту по той цене, которую вы за неё заплатили. У каждой продолжительности игры своя таблица рекордов на три места; капитал выше одного из них приносит вам место в таблице.

БАНК
Банк Зентари (Банк, Ctrl+B) даёт вам деньги в долг и принимает их обратно в любое время между перелётами. Занимать можно, пока ваш долг не превышает $50,000. Каждый перелёт увеличивает ваш долг на 7 %, каким бы долгим или коротким он ни был, так что заёмные деньги должны приносить между двумя перелётами больше этого. Долг гасится из ваших наличных.

СОХРАНЕНИЕ
Файл &gt; Сохранить игру (Ctrl+S) записывает игру в файл; Файл &gt; Открыть игру (Ctrl+O) продолжает игру из файла.</translation>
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
        <translation>СПРОС И ПРЕДЛОЖЕНИЕ
Предложение каждой галактики — четыре из 20 обычных товаров (их она продаёт), спрос — четыре других (их она покупает); её чёрный рынок продаёт два из 6 товаров чёрного рынка и покупает два других. Продать товар можно только там, где на него есть спрос.

Каждый перелёт, куда бы он ни вёл, заново разыгрывает все цены и все количества во вселенной, так что цены, которые вы видели перед вылетом, к прибытию изменятся. Время от времени (в 4 перелётах из 100) меняются потребительские тренды: тогда каждая галактика продаёт и покупает новый набор товаров.

ГДЕ ТОРГОВАТЬ
Щёлкните галактику на карте, чтобы увидеть, что она продаёт и покупает. Чтобы найти все галактики, которые торгуют одним товаром, нажмите кнопку П/С, выберите Банк данных &gt; Поиск предложения/спроса или нажмите F2: галактики, продающие товар, обводятся на карте зелёным, а покупающие — красным.

КАКАЯ ЦЕНА ЧЕСТНАЯ?
Банк данных &gt; Цены обычных товаров (есть и такая кнопка в торговом посту) показывает, в каких пределах обычно лежит цена каждого обычного товара; у чёрного рынка свой справочник. Предлагаемые цены могут немного выходить за эти пределы. Обычные товары стоят примерно от %1; товары чёрного рынка — примерно от %2.

ПОКУПКА И ПРОДАЖА
Откройте торговый пост (Торговля, Ctrl+T) или чёрный рынок (Ctrl+Z). Дважды щёлкните товар на продажу, чтобы купить его, или товар в своём трюме, чтобы продать, затем введите количество; щелчок по максимуму переносит его в поле. Купить можно не больше, чем позволяют ваши наличные, чем есть в продаже и чем поместится в трюм. Если докупить товар, который уже есть на борту, в трюме останется одна строка со средней уплаченной ценой.

Обычный товар, который галактика не покупает, можно сдать в утиль в торговом посту по $2 за единицу. Чёрный рынок ничего в утиль не принимает.

ВМЕСТИМОСТЬ ТРЮМА
Каждая единица любого товара, обычного или с чёрного рынка, занимает в трюме одну единицу места. Вместимость трюма вашего корабля (%3 ед. у корабля «%4») — это предел того, что вы можете везти; корабль побольше везёт больше.</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1: скорость %2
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
        <translation>КАК ЛЕТАТЬ
Ваше текущее местоположение отмечено на карте красной рамкой. Щёлкните другую галактику, чтобы выбрать её целью: она получит белую рамку, а панель сведений покажет, что она продаёт и покупает, сколько топлива и времени нужно на перелёт и каков мостовой сбор. Затем нажмите ПУСК.

ПУСК работает, только если у вас хватает топлива и наличных на перелёт. Значение, которое вам не по карману, показано красным.

РАССТОЯНИЕ
Расстояния измеряются в клетках карты, по прямой: до соседа сбоку 1 клетка, до соседа по диагонали около 1.41, а между углами карты около 7.81.

ТОПЛИВО
Каждая клетка стоит 10 единиц топлива.

МОСТОВОЙ СБОР ЗЕНТАРИ
Каждая клетка стоит $20 сбора, который платится наличными при вылете: $20 до соседа, $28 по диагонали, $156 из угла в угол. Чем длиннее путь, тем выше сбор.

СКОРОСТЬ
На стандартной скорости перелёт занимает один земной год на клетку. Быстрому кораблю нужно меньше: на скорости 2 — вдвое меньше времени, на скорости 3 — втрое, на скорости 4 — вчетверо. Корабли и их скорости:
%1
ПРОЦЕНТЫ
Каждый перелёт, долгий или короткий, добавляет к вашему долгу 7 %.

ОСОБЫЕ СОБЫТИЯ В ПУТИ
В перелёте можно встретить природную опасность и, независимо от неё, космических пиратов: шанс каждой встречи — 4 из 100 для пути в одну клетку и ещё 5 из 100 за каждую следующую клетку (с округлением), до 39 из 100 для самых дальних путей. Если на борту товары чёрного рынка, вас может остановить ещё и налоговая. См. страницу «Особые события».</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1: %2, трюм %3, щиты %4, топливо %5, скорость %6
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
        <translation>ТОПЛИВО
Топливо стоит $10 за единицу (Купить топливо, Ctrl+F); заправиться можно до полного объёма бака вашего корабля. Каждый перелёт сжигает 10 единиц на клетку расстояния. Если в баке меньше, чем нужно на перелёт, значение «Нужно топлива» становится красным, а ПУСК не работает.

ЩИТЫ
Ремонт щитов стоит $100 за единицу (Ремонт щитов, Ctrl+R), до полной мощности щитов вашего корабля. Щиты теряются из-за природных опасностей и космических пиратов. Корабль, чьи щиты упали до нуля, уничтожен: вы теряете весь груз, получаете новый корабль «%1» со 100 единицами топлива и 100 единицами щитов, а к вашему долгу добавляется $10,000. Наличные остаются нетронутыми.

НОВЫЕ КОРАБЛИ
В окне «Купить новый корабль» (Ctrl+P) продаётся любой другой корабль. Верфь не берёт заёмных денег: цена корабля должна покрываться вашими чистыми наличными (наличные минус долг) и платится из наличных. За старый корабль ничего не платят. Каждый корабль поставляется с полным баком и полными щитами, даже если он меньше прежнего. Груз остаётся на борту; если его больше, чем вмещает новый трюм, купить ещё не получится, пока не продадите часть.

Корабли:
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
        <translation>ПРИРОДНЫЕ ОПАСНОСТИ
На вашем пути может оказаться чёрная дыра, астероидный шторм, сверхновая, червоточина или другая аномалия (от 4 из 100 для пути в одну клетку до 39 из 100 для самого дальнего). Вы выбираете:
  Обойти стороной: всегда безопасно, но стоит от 1 до 20 лет земного времени.
  Держать курс: стоит от 5 до 40 единиц щитов. Если щиты при этом упадут до нуля, корабль будет уничтожен (см. «Верфи»). С 41 единицей щитов и больше вы всегда проходите.

КОСМИЧЕСКИЕ ПИРАТЫ
Пираты могут остановить вас с тем же шансом, что и опасность; он разыгрывается отдельно, после возможной опасности. Вы выбираете:
  Бежать: пираты догоняют вас 36 раз из 100 на скорости 1, 33 — на скорости 2, 30 — на скорости 3 и 27 — на скорости 4.
  Сбросить груз: вы теряете весь груз, но корабль всегда уходит невредимым.
  Позвать на помощь: полиция Зентари успевает вовремя 74 раза из 100. Если у вас на борту товары чёрного рынка, полиция каждый раз оставляет вас пиратам.
Если пираты вас догонят, они забирают весь груз, а их огонь стоит вам от 10 до 40 единиц щитов; при нуле щитов корабль уничтожен.

НАЛОГОВАЯ
Проверяют только корабль, на борту которого есть товары чёрного рынка. Шанс из 100 — это расстояние в клетках, умноженное на число единиц товаров чёрного рынка на борту, делённое на 20 и округлённое вверх, минус один: 100 единиц на 5 клеток дают 24 из 100, 20 единиц на 1 клетку — ноль, а если клетки, умноженные на единицы, дают больше 2,000, проверка неизбежна. Вы выбираете:
  Сбросить груз: весь груз, включая обычные товары, уходит за борт; ни штрафа, ни тюрьмы.
  Бежать: вы уходите 42 раза из 100 на скорости 1, 44 — на скорости 2, 46 — на скорости 3 и 48 — на скорости 4. Если вас поймают, весь груз конфискуют, вас оштрафуют на сумму от $1,000 до $10,000 и посадят в тюрьму на срок от 2 до 20 лет.
  Признать вину: весь груз конфискуют, штраф составит $1,000, а тюремный срок — от 2 до 4 лет.
  Нанять адвоката: гонорар — 20 % ваших наличных или $5,000, смотря что больше, и платится при любом приговоре. Вас оправдывают 51 раз из 100, и груз остаётся у вас; иначе весь груз конфискуют, вас оштрафуют на сумму от $1,000 до $10,000 и посадят в тюрьму на срок от 2 до 20 лет.
Штрафы и гонорары добавляются к долгу, а не списываются с наличных. Годы в тюрьме прибавляются к земному времени и могут унести его за конец игры.</translation>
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
        <translation>НЕСКОЛЬКО СОВЕТОВ
- Летайте недалеко. Топливо, сбор и время растут с расстоянием, как и шансы встретить опасности, пиратов и налоговую.
- Перед покупкой сверьтесь с ценами обычных товаров: цена у верхней границы своего диапазона оставляет мало прибыли.
- Убедитесь, что галактика покупает то, что покупаете вы. Прежде чем загружаться, воспользуйтесь поиском П/С (F2) и помните, что цены разыгрываются заново при каждом перелёте.
- Не возите много товаров чёрного рынка далеко: шанс проверки налоговой растёт и от того, и от другого.
- Держите щиты выше 40, если любите лететь сквозь опасности.
- Следите за долгом. При 7 % за перелёт кредит растёт быстро; гасите его, когда наличные не приносят больше.
- Следите за земным временем. Игра заканчивается при первом нажатии ПУСК после последнего года, а долгий тюремный срок или крюк могут приблизить этот день сильнее, чем кажется.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Торговля</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Перелёты</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>Верфи</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>Особые события</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Вы попытались прорваться, но ваш корабль УНИЧТОЖЕН! Вам выдали новый «Попрыгунчик», а ваш долг вырос на $10,000!</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>Вы попытались уйти, но ваш корабль УНИЧТОЖЕН! Вам выдали новый «Попрыгунчик», а ваш долг вырос на $10,000!</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>Груз выброшен за борт прежде, чем налоговая успела подняться к вам на борт. Инспектор сердито топает обратно на свой корабль.</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Налоговая ловит вас и конфискует груз! Штраф: $%1, лет в тюрьме: %2.</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>Вам удаётся уйти от налоговой, но вы гадаете, скоро ли она снова вас найдёт.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>Ваша вина во владении нелегальными товарами доказана! Судья милостив: штраф $%1, лет в тюрьме: %2.</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>Ваша вина во владении нелегальным грузом доказана! Штраф: $%1, лет в тюрьме: %2.</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>Адвокат добился вашего оправдания по формальным основаниям!</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>%1 — прямо по курсу! Что будете делать?</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>Вы обошли опасность стороной, но потеряли драгоценное время. Потеряно лет: %1!</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>Вы прошли насквозь, но это стоило вам %1 ед. щитов!</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Пираты выбивают %1 ед. щитов, догоняют вас и забирают груз!</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>Вы уходите от пиратов, но по связи доносится: «В следующий раз…»</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>Груз выброшен за борт. Пираты останавливаются, чтобы подобрать его, и вы успеваете скрыться.</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>Власти прибывают, но находят у вас на борту товары чёрного рынка и оставляют вас пиратам.</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>Полиция Зентари прибывает как раз вовремя и спасает вас. Когда пиратов уводят, один из них бросает, что теперь вы у них на мушке!</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>Полиция Зентари не успевает, и пираты, выбив %1 ед. щитов, догоняют вас и забирают груз!</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>Торговый пост %1</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>Чёрный рынок %1</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>Ошибка: не удаётся записать файл.</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>Ошибка: файл не существует или повреждён.</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Файлы Zenthari Trader (*.zht)</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>не является полным путём</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>не является папкой</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>недоступен для записи</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>является ссылкой в никуда</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>не удаётся создать</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>не задана ни переменная HOME, ни XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>Пока наличных меньше $0, ничего купить нельзя.</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>Наличных не хватает даже на одну единицу.</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>Наличных не хватит на %1 ед.: можно купить %2.</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>Здесь в продаже только %1.</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>Здесь в продаже ничего не осталось.</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>В трюме осталось места только на %1.</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>Трюм полон.</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>В бак войдёт ещё только %1.</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>Бак полон.</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>Щитам не хватает только %1.</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>Щиты на полной мощности.</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>У вас есть только %1.</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>У вас этого товара больше нет.</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>Эта галактика купит ещё только %1.</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>Эта галактика больше этого не покупает.</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>Банк одолжит вам ещё не больше %1.</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>Банк больше ничего не одолжит, пока вы не вернёте часть долга.</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>Принимаются только целые числа.</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>Сумма не может быть меньше 0.</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>Продайте хотя бы одну единицу.</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>Вы ничего не должны банку.</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>Ваш долг всего %1.</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>У вас нет наличных для погашения.</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>У вас только %1 наличными.</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>Наличные не могут превышать %1.</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>Такого корабля нет.</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>Вы уже летаете на этом корабле.</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>Ваши чистые наличные (%1) не покрывают его цену (%2).</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>Покупка (%2, %1 ед.)</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>Продажа (%2, %1 ед.)</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>Утилизация (%2, %1 ед.)</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>Покупка топлива (%1 ед.)</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>Ремонт щитов (%1 ед.)</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>Заём %1</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>Погашение %1</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>Покупка корабля «%1»</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>Покупка корабля «%1»</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>Нет спроса</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>Увы, на этот товар здесь нет спроса. Что будете делать?</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>Сдать груз в утиль (получить $2 за единицу).</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>Ну и ладно</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>Нажмите здесь и тяните, чтобы переместить окно.</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>Предложение / спрос</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>Обычные товары</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>Товары чёрного рынка</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>Выберите товар</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>Продающие галактики</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>Покупающие галактики</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>Продающие галактики выделены на карте зелёным, покупающие — красным.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>Выберите товар:</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>Продающие галактики:</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>Покупающие галактики:</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>Купить топливо</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>Отдел заправки</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>Топливо в баке:</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>Объём бака:</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>Топливо стоит $10 за единицу</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>Купить топлива, ед.:</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>Единицы топлива для покупки</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>Можно купить не больше, ед.:</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>Ремонт щитов</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>Отдел восстановления щитов</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>Текущие щиты:</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>Мощность щитов:</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>Щиты стоят $100 за единицу</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>Купить щитов, ед.:</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>Единицы щитов для покупки</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>Можно купить не больше, ед.:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>Верфи Зентари</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>Космические пираты</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>Космические пираты слева по носу!!! Что будете делать?</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>Бежать (успех зависит от скорости корабля).</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>Сбросить груз (пираты заберут груз, но вы сохраните жизнь).</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>Позвать на помощь (успех не гарантирован; бесполезно, если у вас товары чёрного рынка).</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>ПУСК</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>Продолжительность игры</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>Короткая (до 2400 года)</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>Обычная (до 2700 года)</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>Долгая (до 3500 года)</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>Начать новую игру</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>Начать новую игру</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Загрузить сохранённую игру</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** Руководство **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>Продолжить игру</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>Короткие игры</translation>
    </message>
    <message>
        <source>short</source>
        <translation>короткая</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>Обычные игры</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычная</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>Долгие игры</translation>
    </message>
    <message>
        <source>long</source>
        <translation>долгая</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Начато игр</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Завершено игр</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>Лучший капитал</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>Средний капитал</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>Последний капитал</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>Потеряно кораблей</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>Лучшая продажа</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>Капитал в последних играх</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Капитал</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Ещё не завершено ни одной игры.</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>&amp;Очистить статистику</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>Игра %1 (%2)</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>Очистить статистику всех сыгранных до сих пор игр?</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>П/С</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>Поиск предложения/спроса</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Местоположение:</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>Продаёт:</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>Покупает:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Наличные:</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>Земное время:</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>Долг:</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>Топливо (сейчас/макс.):</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>Щиты (сейчас/макс.):</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>Торговый пост</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>Торговля на чёрном рынке</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>Товары на продажу:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>Спрос на товары:</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>В вашем трюме:</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>Куплено по:</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>Куплено по:</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>Дважды щёлкните товар на продажу, чтобы купить его, или товар в трюме, чтобы продать. Затем подтвердите заказ и введите количество.</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>&amp;Цены обычных товаров</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>Увы, на этот товар здесь нет спроса.</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>пока ничего</translation>
    </message>
</context>
</TS>
