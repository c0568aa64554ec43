<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>关于Zenthari Trader</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>版本 1.0

一款在泽萨里宇宙的十六个星系之间
往来经商的游戏。

由Zenthari Trader团队制作。
图片和音效均由游戏自带的工具绘制。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>zt::BankForm</name>
    <message>
        <source>The Bank</source>
        <translation>银行</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>每地球年7%</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>现金：</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>当前债务：</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>利率：</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>最高贷款：</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>操作：</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>借款金额</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>还款金额</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>借款</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>还款</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>借款：</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>还款：</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>点击当前债务或最高贷款，即可将该金额填入对应的输入框</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>泽萨里银行</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>借款不能超过$50,000</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>跳星艇</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>货运轻帆船</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>银河大帆船</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>一级护卫舰</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>二级护卫舰</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>三级护卫舰</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>泽萨里无畏号！</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>购买新飞船</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>当前飞船：</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>现金：</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>债务：</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>净现金：</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>泽萨里造船厂不接受银行贷款。你只能用净现金（左侧）购买飞船。</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>选择飞船</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>选择飞船：</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>规格：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>价格：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>载货量：</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>燃料容量：</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>护盾容量：</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>购买所选飞船</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>泽萨里造船厂</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>新船窗口</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>船长日志</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>显示的条目</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>全部条目</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>账簿</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>全部销售利润：</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>已付通行费：</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>已付利息：</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>事件损失的货物：</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>罚款、费用与飞船：</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>最佳交易：</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>最差交易：</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>导出CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>账簿(&amp;L)</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>每次飞行后的净资产、现金与债务</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>地球时间（年）</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>美元</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>尚未开始任何游戏。</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>净资产(&amp;N)</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>净资产</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>现金</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>债务</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>网络服务器</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>光纤电缆</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>集中器</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>主板</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>21英寸液晶显示器</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSL调制解调器</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>线缆调制解调器</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>多路复用器</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>显卡</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>激光打印机</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>扫描仪</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>DVD刻录机</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>协议转换器</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>声卡</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>智能卡</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>网络摄像头</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>56k调制解调器</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>咖啡因</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>密码清单</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>翻新内存</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>盗版软件</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>索麻</translation>
    </message>
    <message>
        <source>Modafinil</source>
        <translation>莫达非尼</translation>
    </message>
    <message>
        <source>Planet Hopper</source>
        <translation>跳星艇</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>货运轻帆船</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>银河大帆船</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>一级护卫舰</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>二级护卫舰</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>三级护卫舰</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>泽萨里无畏号</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>黑洞</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>小行星风暴</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>超新星</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>虫洞</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>未知的空间异常</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Purchase</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>购买窗口</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>购买商品：</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>价格：</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>可购数量：</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>剩余载货量：</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>最多可购买：</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>购买多少？</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>购买数量</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>出售</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>出售窗口</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>出售商品：</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>持有数量：</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>需求数量：</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>最多可出售：</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>出售多少？</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>出售数量</translation>
    </message>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>点击最大数量即可将其填入输入框！</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>商人</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>最终净资产：</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>输入你的名字：</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>新的高分！</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>恭喜！你登上了泽萨里贸易高分榜！</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>很遗憾，你的得分不够高，未能登上高分榜。</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>无法将高分榜保存到%1。之前保存的榜单仍会保留。</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>查看日志(&amp;L)</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>没有可存放你文件的文件夹：%1。</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>你的文件无法保存在%1：该路径%2。</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>现在创下的高分会显示但不会保存，保存和打开对话框将从你的主文件夹开始。</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>高分文件%1 %2。该文件保持原样：现在创下的高分会显示但不会保存。</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>高分文件%1已损坏。能读取的分数会保留；下次保存榜单时，损坏的文件将另存为%2。</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV文件 (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>导出日志</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>进行中的游戏不见了：找不到%1。</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>无法读取进行中的游戏：%1。
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>文件保留在原处。</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>文件已另存为%1。</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>船长日志：%1。日志从这里重新开始。</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>无法在%1旁写入船长日志</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>无法将统计数据写入%1</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>统计文件%1已损坏。统计将重新开始。</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>统计文件%1已损坏，已另存为%2。统计将重新开始。</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>短期游戏：</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>普通游戏：</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>长期游戏：</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Zenthari Trader高分榜</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>哇！</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>游戏说明</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>税务局稽查</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>你被发现持有未缴税的非法商品。你打算怎么做？</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>抛弃货物（没有证据，就没有罪）。</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>逃跑！（成功则毫无代价，但被抓住就惨了）。</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>认罪（通常会从轻处罚）。</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>聘请律师（费用为现金的20%或$5,000，取较高者；成功率不定）。</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>宣判</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>地球时间</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>星系</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>事项</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>债务变化</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>利润</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>现金</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>债务</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation>（黑市）</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>损失货物%1单位</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>抛弃货物%1单位</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>被抢货物%1单位</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>被没收货物%1单位</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>损失护盾%1单位</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>飞船被毁，换成一艘跳星艇</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>债务增加%1</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>损失%1年</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>自然灾害</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>绕行：%1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>穿越：%1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>摆脱了海盗</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>逃离海盗但被抓住</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>成功逃离海盗</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>呼叫救援，但海盗抢先动手</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>呼叫救援，警察及时赶到</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>在税务局登船前抛弃货物</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>逃离税务局但被抓住</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>成功逃离税务局</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>向税务局认罪</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>聘请律师，无罪释放</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>聘请律师，仍被定罪</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>飞行</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>银行与商店</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>购入%1单位%2，单价%3</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>售出%1单位%2，单价%3</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>报废%1单位%2，单价%3</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>借款%1</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>还款%1</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>购买燃料%1单位</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>修复护盾%1单位</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>以%2购买%1；%3作价%4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>出发前往%1：通行费%2，利息%3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>；消费趋势发生变化</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>降落于%1</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>消费趋势剧变！！所有星系的供需全部改变！</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>打开游戏</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Black Market</source>
        <translation>黑市</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>银行</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>购买燃料</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>修复护盾</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>购买新飞船</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>保存游戏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>打开游戏(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>高分榜(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>飞往所选目的地(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>交易站(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>黑市(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>银行(&amp;B)</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>修复护盾(&amp;S)</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>购买货舱模块(&amp;C)</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>购买燃料(&amp;F)</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>购买新飞船(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>数据库(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>游戏说明(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>供需搜索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>普通商品价格(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>关于Zenthari Trader(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>关(&amp;F)</translation>
    </message>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>游戏无法启动：
%1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>统计(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>船长日志(&amp;C)</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>进行中的游戏无法保存在%1。退出前请用“文件 › 保存游戏”保存。</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销%1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做%1(&amp;R)</translation>
    </message>
</context>
<context>
    <name>zt::MapView</name>
    <message>
        <source>Map</source>
        <translation>星图</translation>
    </message>
    <message>
        <source>, current location</source>
        <translation>，当前位置</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>，已选目的地</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>，供应所搜索的商品</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>，需求所搜索的商品</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>不是游戏能读取的图片</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>是一张%1 x %2像素的图片，远超游戏绘制所需的尺寸</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1 %2；游戏将在没有它的情况下继续</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>自然灾害</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>警报</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>绕行（总是安全，但耗费时间）。</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>保持航向（更快，但可能导致护盾受损甚至飞船被毁）。</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>执行！</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Caffeine</source>
        <translation>咖啡因</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>密码清单</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>翻新内存</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>盗版软件</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>索麻</translation>
    </message>
    <message>
        <source>Modafinil</source>
        <translation>莫达非尼</translation>
    </message>
    <message>
        <source>Black Market Goods Prices</source>
        <translation>黑市商品价格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>网络服务器</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>光纤电缆</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>集中器</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>主板</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>21英寸液晶显示器</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSL调制解调器</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>线缆调制解调器</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>多路复用器</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>显卡</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>激光打印机</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>扫描仪</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>DVD刻录机</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>协议转换器</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>声卡</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>智能卡</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>网络摄像头</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>56k调制解调器</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>普通商品价格</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>泽萨里商人指南</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>品名：</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>正常价格区间</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>这里只能输入数字。</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>星图信息（点击星系查看）：</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>出发</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>所选地点：</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>供应：</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>需求：</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>所需燃料：</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>所需时间：</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>泽萨里大桥通行费：</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>燃料不足</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>现金不足</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>从%2的%1到%4的%3</translation>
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
        <translation>现在是2300年。你是泽萨里宇宙中的一名新手商人，拥有一艘老旧的%1、$5,000现金、零债务、100单位燃料和100单位护盾，停泊在%2。

你的任务
在便宜的地方买进商品，运到需要它们的地方高价卖出。途中你要应付银行贷款、更大更快的飞船、护盾与燃料、自然灾害、太空海盗，以及泽萨里税务局（IRS）。

宇宙
十六个星系随机分布在一张6列×7行的星图上。每个星系出售20种普通商品中的4种，收购另外4种；每个星系还有一个黑市，出售6种黑市商品中的2种，收购另外2种。

游戏时长
开始新游戏时，你要选择游戏时长：
  短期：游戏在2400年之后结束。
  普通：游戏在2700年之后结束。
  长期：游戏在3500年之后结束。
地球时间随每次飞行推进，某些不幸遭遇也会让它推进。地球时间超过结束年份后，你第一次按下“出发”时游戏即告结束（时间恰好等于结束年份时，你还能再飞一次）。

计分
你的净资产等于现金减去债务，再加上船上每单位货物按买入价计算的价值。每种游戏时长都有各自的高分榜，共三个名次；净资产超过其中任何一个，就能上榜。

银行
泽萨里银行（银行，Ctrl+B）在两次飞行之间随时借钱给你，也随时接受还款。只要债务不超过$50,000，你就可以借款。每次飞行，无论远近，都会给债务加上7%的利息，所以借来的钱必须在两次飞行之间赚回更多。还款从现金中支付。

保存
“文件 &gt; 保存游戏”（Ctrl+S）将游戏写入文件；“文件 &gt; 打开游戏”（Ctrl+O）从文件继续游戏。</translation>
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
        <translation>供应与需求
每个星系供应（出售）20种普通商品中的4种，并需求（收购）另外4种；它的黑市出售6种黑市商品中的2种，收购另外2种。商品只能在有需求的地方出售。

每次飞行，无论飞往何处，都会重新决定宇宙中所有的价格和数量，所以出发前看到的价格到达时已经变了。时不时地（每100次飞行中有4次），消费趋势会发生变化：届时每个星系都会供应和需求一组新的商品。

寻找交易地点
点击星图上的星系，即可查看它供应和需求什么。要找出交易某种商品的所有星系，请按“供需”按钮、选择“数据库 &gt; 供需搜索”或按F2：供应该商品的星系在星图上以绿色框出，需求它的星系以红色框出。

什么是公道价格？
“数据库 &gt; 普通商品价格”（交易站里也有这个按钮）列出了每种普通商品的正常价格区间；黑市有自己的价格指南。实际报价可能略微超出这些区间。普通商品的价格大约%1；黑市商品大约%2。

买入与卖出
打开交易站（交易，Ctrl+T）或黑市（Ctrl+Z）。双击出售中的商品即可购买，双击库存中的商品即可出售，然后输入数量；点击最大数量可将其填入输入框。你最多能买的数量，受限于现金能支付多少、对方供应多少以及货舱能装下多少。再次购买已携带的商品时，库存中仍只占一行，价格为平均买入价。

星系不收购的普通商品可以在交易站以每单位$2的价格报废。黑市不接受任何报废。

载货量
每种商品（无论普通还是黑市）的每个单位都占用货舱中的一个单位空间。飞船的载货量（%4为%3单位）就是你能携带的上限；飞船越大，装得越多。</translation>
    </message>
    <message>
        <source>  %1: speed %2
</source>
        <translation>  %1：速度%2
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
        <translation>如何移动
你的当前位置在星图上以红框标出。点击另一个星系，将其选为目的地：它会出现白框，星图信息面板会显示它供应和需求什么、飞行所需的燃料和时间，以及大桥通行费。然后按下“出发”。

只有当你有足够的燃料和现金支付这次飞行时，“出发”才会生效。你负担不起的数值会显示为红色。

距离
距离以星图格数按直线计算：左右相邻为1格，对角相邻约1.41格，星图两个对角之间约7.81格。

燃料
每格消耗10单位燃料。

泽萨里大桥通行费
每格收取$20通行费，出发时以现金支付：到相邻星系$20，斜向相邻$28，从一角到对角$156。路程越远，通行费越高。

速度
以标准速度飞行，每格需要一个地球年。更快的飞船用时更少：速度2只需一半时间，速度3只需三分之一，速度4只需四分之一。各飞船及其速度：
%1
利息
每次飞行，无论远近，都会给债务加上7%。

途中的特殊事件
飞行中可能遭遇自然灾害，也可能（另行判定）遭遇太空海盗：两者的几率都是一格路程为4%，每多一格增加5%（四舍五入），最长的路程可达39%。船上载有黑市商品时，税务局也可能拦下你。详见“特殊事件”页。</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1：%2，载货量%3，护盾%4，燃料%5，速度%6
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
        <translation>燃料
燃料每单位$10（购买燃料，Ctrl+F）；你可以把油箱加到飞船的燃料容量为止。每次飞行每格距离消耗10单位燃料。当油箱中的燃料少于飞行所需时，“所需燃料”数值会变为红色，“出发”将不可用。

护盾
修复护盾每单位$100（修复护盾，Ctrl+R），最多修复至飞船的护盾容量。护盾会因自然灾害和太空海盗而损失。护盾降到零的飞船会被摧毁：你将失去全部货物，获得一艘带有100单位燃料和100单位护盾的新%1，并且债务增加$10,000。你的现金不受影响。

新飞船
“购买新飞船”（Ctrl+P）出售除当前飞船外的任何飞船。造船厂不收借来的钱：飞船的价格必须由你的净现金（现金减去债务）支付得起，并从现金中扣除。旧飞船不会抵扣任何费用。每艘飞船交付时都加满燃料、护盾全满，即使比原来的小也一样。货物留在船上；如果货物超过新货舱的容量，在卖掉一部分之前你无法再买入。

飞船一览：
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
        <translation>自然灾害
黑洞、小行星风暴、超新星、虫洞或其他异常可能挡在你的航线上（一格路程为4%，最长的路程可达39%）。你可以选择：
  绕行：总是安全，但要耗费1到20年的地球时间。
  穿越：损失5到40单位护盾。如果护盾因此降到零，飞船就会被摧毁（见“造船厂”）。护盾在41单位或以上时，你总能安然通过。

太空海盗
海盗拦截你的几率与自然灾害相同，另行判定，发生在自然灾害之后。你可以选择：
  逃跑：速度1时被海盗抓住的几率为36%，速度2为33%，速度3为30%，速度4为27%。
  抛弃货物：失去全部货物，但总能毫发无损地逃脱。
  呼叫救援：泽萨里警察有74%的几率及时赶到。如果你携带黑市商品，警察每次都会把你丢给海盗。
被海盗抓住时，他们会抢走你的全部货物，他们的炮火会让你损失10到40单位护盾；护盾降到零时飞船会被摧毁。

税务局
只有载有黑市商品的飞船才会被稽查。稽查几率（%）为距离格数乘以船上黑市商品单位数，除以20后向上取整，再减去一：100单位运5格为24%，20单位运1格为零，格数乘以单位数超过2,000时必被稽查。你可以选择：
  抛弃货物：全部货物（包括普通商品）都被抛出船外；不罚款，不坐牢。
  逃跑：速度1时逃脱几率为42%，速度2为44%，速度3为46%，速度4为48%。如果被抓，全部货物被没收，罚款$1,000到$10,000，并入狱2到20年。
  认罪：全部货物被没收，罚款$1,000，刑期2到4年。
  聘请律师：律师费为现金的20%或$5,000，取较高者，无论判决结果如何都要支付。你有51%的几率被判无罪并保住货物；否则全部货物被没收，罚款$1,000到$10,000，并入狱2到20年。
罚款和律师费计入债务，而不是从现金中扣除。坐牢的年数会计入地球时间，并可能让它超过游戏的结束年份。</translation>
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
        <translation>几点建议
- 短途旅行。燃料、通行费和时间都随距离增加，遭遇自然灾害、海盗和税务局的几率也是如此。
- 购买前先查看普通商品价格：价格接近区间上限时，利润所剩无几。
- 确保有星系收购你买的东西。装货前先用供需搜索（F2），并记住每次飞行后价格都会重新决定。
- 不要把大量黑市商品运得太远：税务局稽查的几率随数量和距离一同增长。
- 如果你喜欢穿越自然灾害，请让护盾保持在40以上。
- 留意你的债务。每次飞行7%，贷款增长得很快；当现金赚不到更多时就还掉它。
- 留意地球时间。结束年份之后的第一次“出发”就会结束游戏，漫长的刑期或一次绕行都可能让那一天比你想的来得更早。</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概述</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>造船厂</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>特殊事件</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>你试图穿越，但飞船被摧毁了！你获得了一艘新的跳星艇，债务增加了$10,000！</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>你试图逃跑，但飞船被摧毁了！你获得了一艘新的跳星艇，债务增加了$10,000！</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>在税务局登船之前，你的货物已被抛出船外。调查员气得直跺脚，回到了自己的船上。</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>税务局抓住了你，没收了你的货物！你被罚款$%1，并入狱%2年。</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>你成功摆脱了税务局，但不知道他们多久之后又会找上门来。</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>你被判非法持有违禁商品罪！法官从轻发落，罚款$%1，判处%2年监禁。</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>你被判非法持有违禁货物罪！你被罚款$%1，并入狱%2年。</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>你的律师钻了法律的空子，为你赢得了无罪判决！</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>探测到%1。你打算怎么做？</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>你绕开了危险，却付出了%1年的宝贵时间！</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>你穿越了过去，但损失了%1单位护盾！</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>海盗打掉了你%1单位护盾，追上了你并抢走了你的货物！</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>你甩掉了海盗，却听到通讯频道里传来一句：“下次……”</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>你的货物已被抛出。海盗停下来捡拾，你趁机逃脱了。</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>当局赶到了，却在你的船上发现了黑市商品，于是把你丢给了海盗。</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>泽萨里警察及时赶到，救了你。海盗被押走时，你听到其中一个说你已经被他们盯上了！</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>泽萨里警察没能及时赶到，海盗打掉了你%1单位护盾，追上了你并抢走了你的货物！</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>%1交易站</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>%1黑市</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>错误：无法写入文件。</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>错误：文件不存在或已损坏。</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Zenthari Trader存档 (*.zht)</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>不是完整路径</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>是指向不存在目标的链接</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>HOME和XDG_DATA_HOME均未设置</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>现金低于$0时什么也买不了。</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>你的现金连一个单位都买不起。</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>现金不够买%1个单位：你能买%2个。</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>这里只有%1个单位出售。</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>这里已经没有可卖的了。</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>货舱只能再装%1个单位。</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>货舱已满。</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>油箱只能再加%1个单位。</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>油箱已满。</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>护盾只需再修%1个单位。</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>护盾已是满强度。</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>你只有%1个单位。</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>你已经没有可卖的了。</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>这个星系只再收购%1个单位。</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>这个星系不再收购这种货物。</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>银行最多还能再借你%1。</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>在你还掉部分债务之前，银行不会再借钱给你。</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>只接受整数。</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>数量不能小于0。</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>至少要卖一个单位。</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>你不欠银行钱。</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>你只欠%1。</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>你没有现金可以还款。</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>你只有%1现金。</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>现金不能超过%1。</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>没有这种飞船。</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>你已经在驾驶这艘飞船了。</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>你的净现金%1不够支付它的价格%2。</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>购入%1单位%2</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>售出%1单位%2</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>报废%1单位%2</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>购买燃料%1单位</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>修复护盾%1单位</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>借款%1</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>还款%1</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>购买%1</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>购买%1</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>无人需求</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>抱歉，这里没有人需要这件商品。你打算怎么做？</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>报废货物（每单位得到$2）。</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>算了</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>在此处按住并拖动，即可移动窗口。</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>供需搜索</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>普通商品</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>黑市商品</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>选择商品</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>供应星系</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>需求星系</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>供应该商品的星系在主星图上以绿色标出，需求该商品的星系以红色标出。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>选择商品：</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>供应星系：</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>需求星系：</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>购买燃料</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>加油窗口</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>当前燃料：</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>燃料容量：</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>燃料每单位$10</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>购买燃料：</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>要购买的燃料单位数</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>最多可购买单位数：</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>购买护盾修复</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>护盾补充窗口</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>当前护盾：</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>护盾容量：</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>护盾每单位$100</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>购买护盾：</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>要购买的护盾单位数</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>最多可购买单位数：</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>泽萨里造船厂</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>太空海盗</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>左舷前方发现太空海盗！！！你打算怎么做？</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>逃跑（成功率取决于飞船速度）。</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>抛弃货物（他们拿走货物，你保住性命）。</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>呼叫救援（成功率不定；如果你载有黑市商品，就别白费力气了）。</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>执行</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>设置游戏时长</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>短期（2400年结束）</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>普通（2700年结束）</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>长期（3500年结束）</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>开始新游戏</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>开始新游戏</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>载入存档</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** 游戏说明 **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>继续游戏</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>短期游戏</translation>
    </message>
    <message>
        <source>short</source>
        <translation>短期</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>普通游戏</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>长期游戏</translation>
    </message>
    <message>
        <source>long</source>
        <translation>长期</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>已开始的游戏</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>已完成的游戏</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>最高净资产</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>平均净资产</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>上一局净资产</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>损失的飞船</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>单笔最佳销售</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>最近几局的净资产</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>净资产</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>尚未完成任何游戏。</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>清除统计(&amp;C)</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>第%1局（%2）</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>要清除迄今所有游戏的统计数据吗？</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>供需</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>供需搜索</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>供应：</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>需求：</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>现金：</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>地球时间：</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>债务：</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>燃料（当前/容量）：</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>护盾（当前/容量）：</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>交易站</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>黑市交易</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>出售中的商品</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>求购的商品</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>你的库存</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>买入价</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>买入价</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>双击出售中的商品即可购买，双击库存中的商品即可出售。随后你需要确认订单并输入数量。</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>普通商品价格(&amp;N)</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>抱歉，这里没有人需要这件商品。</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>暂无</translation>
    </message>
</context>
</TS>
