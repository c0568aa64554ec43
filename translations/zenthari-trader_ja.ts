<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
</context>
<context>
    <name>zt::AboutForm</name>
    <message>
        <source>About Zenthari Trader</source>
        <translation>Zenthari Traderについて</translation>
    </message>
    <message>
        <source>Version 1.0

A game of trade among the sixteen galaxies
of the Zenthari universe.

Made by the Zenthari Trader team.
Pictures and sounds drawn by the game&apos;s own tools.</source>
        <translation>バージョン 1.0

ゼンサリ宇宙の16の銀河を
股にかける交易ゲーム。

制作：Zenthari Traderチーム
画像とサウンドはゲーム専用のツールで作られています。</translation>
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
        <translation>銀行</translation>
    </message>
    <message>
        <source>7 % per Earth year</source>
        <translation>地球年あたり7%</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>現金：</translation>
    </message>
    <message>
        <source>Current Debt:</source>
        <translation>現在の借金：</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>金利：</translation>
    </message>
    <message>
        <source>Max Loan:</source>
        <translation>融資限度額：</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>操作：</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>借入額</translation>
    </message>
    <message>
        <source>Amount to repay</source>
        <translation>返済額</translation>
    </message>
    <message>
        <source>Borrow</source>
        <translation>借入</translation>
    </message>
    <message>
        <source>Repay</source>
        <translation>返済</translation>
    </message>
    <message>
        <source>Take out loan:</source>
        <translation>借入：</translation>
    </message>
    <message>
        <source>Repay:</source>
        <translation>返済：</translation>
    </message>
    <message>
        <source>Click on current debt and max loan labels to put that amount in the corresponding box</source>
        <translation>現在の借金または融資限度額をクリックすると、その金額が対応する欄に入ります</translation>
    </message>
    <message>
        <source>Zenthari Bank</source>
        <translation>ゼンサリ銀行</translation>
    </message>
    <message>
        <source>You cannot borrow more than $50,000</source>
        <translation>$50,000を超えて借りることはできません</translation>
    </message>
</context>
<context>
    <name>zt::BuyNewShipForm</name>
    <message>
        <source>Planet Hopper</source>
        <translation>プラネットホッパー</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>貨物キャラベル</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>銀河ガレオン</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>I級フリゲート</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>II級フリゲート</translation>
    </message>
    <message>
        <source>Class III Grigate</source>
        <translation>III級フリゲート</translation>
    </message>
    <message>
        <source>Zenthari Intrepid!</source>
        <translation>ゼンサリ・イントレピッド！</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>新しい船を購入</translation>
    </message>
    <message>
        <source>Current Ship:</source>
        <translation>現在の船：</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>現金：</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>借金：</translation>
    </message>
    <message>
        <source>Net Cash:</source>
        <translation>純現金：</translation>
    </message>
    <message>
        <source>Zenthari Shipyards does not accept cash on loan from a bank. You may only buy ships with net cash (at left).</source>
        <translation>ゼンサリ造船所は銀行からの借入金を受け付けません。船は純現金（左側）でしか購入できません。</translation>
    </message>
    <message>
        <source>Select Ship</source>
        <translation>船を選択</translation>
    </message>
    <message>
        <source>Select Ship:</source>
        <translation>船を選択：</translation>
    </message>
    <message>
        <source>Specifications:</source>
        <translation>仕様：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>船種：</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>価格：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Cargo Capacity:</source>
        <translation>積載量：</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>燃料容量：</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>シールド容量：</translation>
    </message>
    <message>
        <source>Buy Selected Ship</source>
        <translation>選んだ船を購入</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>ゼンサリ造船所</translation>
    </message>
    <message>
        <source>New Ships Division</source>
        <translation>新造船窓口</translation>
    </message>
</context>
<context>
    <name>zt::CaptainsLogForm</name>
    <message>
        <source>Captain&apos;s Log</source>
        <translation>航海日誌</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2：%3</translation>
    </message>
    <message>
        <source>Show entries</source>
        <translation>表示する項目</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>すべての項目</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>表示(&amp;S)：</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>出納帳</translation>
    </message>
    <message>
        <source>Profit of all sales:</source>
        <translation>全売却の利益：</translation>
    </message>
    <message>
        <source>Tolls paid:</source>
        <translation>支払った通行料：</translation>
    </message>
    <message>
        <source>Interest paid:</source>
        <translation>支払った利息：</translation>
    </message>
    <message>
        <source>Cargo lost to events:</source>
        <translation>イベントで失った積み荷：</translation>
    </message>
    <message>
        <source>Fines, fees and ships:</source>
        <translation>罰金・手数料・船：</translation>
    </message>
    <message>
        <source>Best trade:</source>
        <translation>最高の取引：</translation>
    </message>
    <message>
        <source>Worst trade:</source>
        <translation>最悪の取引：</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSVエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Ledger</source>
        <translation>出納帳(&amp;L)</translation>
    </message>
    <message>
        <source>Net worth, cash and debt after every flight</source>
        <translation>各飛行後の純資産・現金・借金</translation>
    </message>
    <message>
        <source>Earth time (years)</source>
        <translation>地球時間（年）</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>ドル</translation>
    </message>
    <message>
        <source>No game has been started yet.</source>
        <translation>まだゲームが始まっていません。</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>純資産(&amp;N)</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>純資産</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>現金</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>借金</translation>
    </message>
</context>
<context>
    <name>zt::Catalogue</name>
    <message>
        <source>Bandwidth</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>ウェブサーバー</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>光ファイバーケーブル</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>コンセントレーター</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>マザーボード</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>21型液晶モニター</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSLモデム</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>ケーブルモデム</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>マルチプレクサー</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>ビデオカード</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>ルーター</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>レーザープリンター</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>スキャナー</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>DVDライター</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>プロトコル変換器</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>ハードディスク</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>サウンドカード</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>スマートカード</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>ウェブカメラ</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>56kモデム</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>カフェイン</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>パスワードリスト</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>再生RAM</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>海賊版ソフト</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>ソーマ</translation>
    </message>
    <message>
        <source>Modafinil</source>
        <translation>モダフィニル</translation>
    </message>
    <message>
        <source>Planet Hopper</source>
        <translation>プラネットホッパー</translation>
    </message>
    <message>
        <source>Cargo Caravel</source>
        <translation>貨物キャラベル</translation>
    </message>
    <message>
        <source>Galactic Galleon</source>
        <translation>銀河ガレオン</translation>
    </message>
    <message>
        <source>Class I Frigate</source>
        <translation>I級フリゲート</translation>
    </message>
    <message>
        <source>Class II Frigate</source>
        <translation>II級フリゲート</translation>
    </message>
    <message>
        <source>Class III Frigate</source>
        <translation>III級フリゲート</translation>
    </message>
    <message>
        <source>Zenthari Intrepid</source>
        <translation>ゼンサリ・イントレピッド</translation>
    </message>
    <message>
        <source>A black whole</source>
        <translation>ブラックホール</translation>
    </message>
    <message>
        <source>An asteroid storm</source>
        <translation>小惑星嵐</translation>
    </message>
    <message>
        <source>A supernova</source>
        <translation>超新星</translation>
    </message>
    <message>
        <source>A worm hole</source>
        <translation>ワームホール</translation>
    </message>
    <message>
        <source>An unkown spacial anomaly</source>
        <translation>未知の空間異常</translation>
    </message>
</context>
<context>
    <name>zt::DealDialog</name>
    <message>
        <source>Purchase</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Purchasing Division</source>
        <translation>購入窓口</translation>
    </message>
    <message>
        <source>Purchase Good:</source>
        <translation>購入する商品：</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>価格：</translation>
    </message>
    <message>
        <source>Quantity Available:</source>
        <translation>在庫数：</translation>
    </message>
    <message>
        <source>Unused Cargo Capacity:</source>
        <translation>空き積載量：</translation>
    </message>
    <message>
        <source>Maximum number you can buy is:</source>
        <translation>購入できる最大数：</translation>
    </message>
    <message>
        <source>Buy how many?</source>
        <translation>いくつ購入しますか？</translation>
    </message>
    <message>
        <source>Amount to buy</source>
        <translation>購入数</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>売却</translation>
    </message>
    <message>
        <source>Selling Division</source>
        <translation>売却窓口</translation>
    </message>
    <message>
        <source>Sell Good:</source>
        <translation>売却する商品：</translation>
    </message>
    <message>
        <source>You Own:</source>
        <translation>所持数：</translation>
    </message>
    <message>
        <source>Quantity Demanded:</source>
        <translation>需要数：</translation>
    </message>
    <message>
        <source>Maximum number you can sell is:</source>
        <translation>売却できる最大数：</translation>
    </message>
    <message>
        <source>Sell how many?</source>
        <translation>いくつ売却しますか？</translation>
    </message>
    <message>
        <source>Amount to sell</source>
        <translation>売却数</translation>
    </message>
    <message>
        <source>Click on the max number to put that number into the box!</source>
        <translation>最大数をクリックすると、その数が欄に入ります！</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>zt::EndForm</name>
    <message>
        <source>Trader</source>
        <translation>トレーダー</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ending Net Worth:</source>
        <translation>最終純資産：</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>名前を入力：</translation>
    </message>
    <message>
        <source>New High Score!</source>
        <translation>ハイスコア更新！</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>ゲームオーバー！</translation>
    </message>
    <message>
        <source>Congratulations! You have earned a place on the Zenthari Trade High Score List!</source>
        <translation>おめでとうございます！ゼンサリ交易ハイスコアリストに名を連ねました！</translation>
    </message>
    <message>
        <source>Sorry, you score was not high enough to make the high score list.</source>
        <translation>残念ながら、スコアがハイスコアリストに届きませんでした。</translation>
    </message>
    <message>
        <source>The high score list could not be saved to %1. The list saved before is kept.</source>
        <translation>ハイスコアリストを%1に保存できませんでした。以前に保存したリストはそのまま残ります。</translation>
    </message>
    <message>
        <source>View &amp;Log</source>
        <translation>日誌を見る(&amp;L)</translation>
    </message>
</context>
<context>
    <name>zt::FileNotices</name>
    <message>
        <source>There is no folder for your files: %1.</source>
        <translation>ファイルを置くフォルダーがありません：%1。</translation>
    </message>
    <message>
        <source>Your files cannot be kept in %1: it %2.</source>
        <translation>%1にファイルを保存できません：このパスは%2。</translation>
    </message>
    <message>
        <source>High scores made now are shown but not kept, and the save and open dialogs start in your home folder.</source>
        <translation>今回のハイスコアは表示されますが保存されません。保存と読み込みのダイアログはホームフォルダーから始まります。</translation>
    </message>
    <message>
        <source>The high score file %1 %2. It is left alone: high scores made now are shown but not kept.</source>
        <translation>ハイスコアファイル%1は%2。このファイルには手を付けません：今回のハイスコアは表示されますが保存されません。</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged. The scores that could be read are kept; the damaged file will be kept as %2 when the list is next saved.</source>
        <translation>ハイスコアファイル%1は破損しています。読み取れたスコアは残ります。破損したファイルは、次にリストを保存するときに%2として保管されます。</translation>
    </message>
</context>
<context>
    <name>zt::GameFileDialog</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSVファイル (*.csv)</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>日誌をエクスポート</translation>
    </message>
</context>
<context>
    <name>zt::GameSession</name>
    <message>
        <source>The game in progress is gone: %1 is missing.</source>
        <translation>進行中のゲームが消えました：%1が見つかりません。</translation>
    </message>
    <message>
        <source>The game in progress could not be read: %1.
</source>
        <translation>進行中のゲームを読み込めませんでした：%1。
</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>ファイルはそのまま残してあります。</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>ファイルは%1として保管しました。</translation>
    </message>
    <message>
        <source>The captain&apos;s log %1. The log starts again here.</source>
        <translation>航海日誌：%1。日誌はここから新しく始まります。</translation>
    </message>
    <message>
        <source>the captain&apos;s log could not be written beside %1</source>
        <translation>航海日誌を%1の隣に書き込めませんでした</translation>
    </message>
    <message>
        <source>the statistics could not be written to %1</source>
        <translation>統計を%1に書き込めませんでした</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged. The statistics start again.</source>
        <translation>統計ファイル%1は破損していました。統計は最初からやり直します。</translation>
    </message>
    <message>
        <source>The statistics file %1 was damaged and is kept as %2. The statistics start again.</source>
        <translation>統計ファイル%1は破損していたため、%2として保管しました。統計は最初からやり直します。</translation>
    </message>
</context>
<context>
    <name>zt::HighScoresForm</name>
    <message>
        <source>Short Games:</source>
        <translation>短期ゲーム：</translation>
    </message>
    <message>
        <source>Normal Games:</source>
        <translation>通常ゲーム：</translation>
    </message>
    <message>
        <source>Long Games:</source>
        <translation>長期ゲーム：</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Zenthari Trader High Scores</source>
        <translation>Zenthari Traderハイスコア</translation>
    </message>
    <message>
        <source>WOW!</source>
        <translation>すごい！</translation>
    </message>
</context>
<context>
    <name>zt::InstructionsForm</name>
    <message>
        <source>Instructions</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完了(&amp;D)</translation>
    </message>
</context>
<context>
    <name>zt::IrsForm</name>
    <message>
        <source>IRS Inspection</source>
        <translation>税務局の臨検</translation>
    </message>
    <message>
        <source>You have been found to be in posetion of illegal goods for which taxes have not been paid. What do you wish to do?</source>
        <translation>税金を納めていない違法な商品の所持が発覚しました。どうしますか？</translation>
    </message>
    <message>
        <source>Dump cargo (no evidence, no crime).</source>
        <translation>積み荷を投棄する（証拠がなければ罪もない）。</translation>
    </message>
    <message>
        <source>RUN!  (costs nothing if successful, but very bad if you&apos;re caught).</source>
        <translation>逃げる！（成功すればタダだが、捕まると悲惨）。</translation>
    </message>
    <message>
        <source>Plead guilty (usually results in lighter penalties).</source>
        <translation>罪を認める（たいてい罰が軽くなる）。</translation>
    </message>
    <message>
        <source>Hire an attorney (costs 20% of your cash or $5,000 whichever is greater, success rate varies).</source>
        <translation>弁護士を雇う（現金の20%か$5,000の多い方がかかる。成功率は状況次第）。</translation>
    </message>
    <message>
        <source>Pass Judgement</source>
        <translation>判決を下す</translation>
    </message>
</context>
<context>
    <name>zt::LedgerModel</name>
    <message>
        <source>Earth Time</source>
        <translation>地球時間</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>銀河</translation>
    </message>
    <message>
        <source>What Happened</source>
        <translation>出来事</translation>
    </message>
    <message>
        <source>Money In</source>
        <translation>収入</translation>
    </message>
    <message>
        <source>Money Out</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Debt Change</source>
        <translation>借金の増減</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>利益</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>現金</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>借金</translation>
    </message>
</context>
<context>
    <name>zt::LedgerWords</name>
    <message>
        <source> (Black Market)</source>
        <translation>（闇市場）</translation>
    </message>
    <message>
        <source>%1 units of cargo lost</source>
        <translation>積み荷%1ユニット喪失</translation>
    </message>
    <message>
        <source>%1 units of cargo thrown overboard</source>
        <translation>積み荷%1ユニット投棄</translation>
    </message>
    <message>
        <source>%1 units of cargo taken</source>
        <translation>積み荷%1ユニット強奪</translation>
    </message>
    <message>
        <source>%1 units of cargo confiscated</source>
        <translation>積み荷%1ユニット没収</translation>
    </message>
    <message>
        <source>%1 shield units lost</source>
        <translation>シールド%1ユニット喪失</translation>
    </message>
    <message>
        <source>the ship destroyed and replaced by a Planet Hopper</source>
        <translation>船が破壊され、代わりにプラネットホッパーを支給</translation>
    </message>
    <message>
        <source>%1 on the debt</source>
        <translation>借金に%1加算</translation>
    </message>
    <message>
        <source>%1 years lost</source>
        <translation>%1年の損失</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>hazard</source>
        <translation>自然災害</translation>
    </message>
    <message>
        <source>Went around: %1</source>
        <translation>迂回：%1</translation>
    </message>
    <message>
        <source>Went through: %1</source>
        <translation>突入：%1</translation>
    </message>
    <message>
        <source>Escaped the pirates</source>
        <translation>海賊から脱出</translation>
    </message>
    <message>
        <source>Ran from the pirates and was caught</source>
        <translation>海賊から逃走するも捕まる</translation>
    </message>
    <message>
        <source>Ran from the pirates and got away</source>
        <translation>海賊から逃げ切る</translation>
    </message>
    <message>
        <source>Called for help; the pirates struck first</source>
        <translation>救援を要請するも海賊が先制</translation>
    </message>
    <message>
        <source>Called for help; the police came in time</source>
        <translation>救援を要請し警察が間に合う</translation>
    </message>
    <message>
        <source>Dumped the cargo before the IRS boarded</source>
        <translation>税務局の乗船前に積み荷を投棄</translation>
    </message>
    <message>
        <source>Ran from the IRS and was caught</source>
        <translation>税務局から逃走するも捕まる</translation>
    </message>
    <message>
        <source>Ran from the IRS and got away</source>
        <translation>税務局から逃げ切る</translation>
    </message>
    <message>
        <source>Pleaded guilty to the IRS</source>
        <translation>税務局に罪を認める</translation>
    </message>
    <message>
        <source>Hired an attorney and was acquitted</source>
        <translation>弁護士を雇い無罪に</translation>
    </message>
    <message>
        <source>Hired an attorney and was convicted</source>
        <translation>弁護士を雇うも有罪に</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Flights</source>
        <translation>飛行</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Bank and shops</source>
        <translation>銀行と店</translation>
    </message>
    <message>
        <source>Bought %1 %2 at %3</source>
        <translation>%2を%1ユニット、単価%3で購入</translation>
    </message>
    <message>
        <source>Sold %1 %2 at %3</source>
        <translation>%2を%1ユニット、単価%3で売却</translation>
    </message>
    <message>
        <source>Scrapped %1 %2 at %3</source>
        <translation>%2を%1ユニット、単価%3で廃棄</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <translation>%1を借入</translation>
    </message>
    <message>
        <source>Repaid %1</source>
        <translation>%1を返済</translation>
    </message>
    <message>
        <source>Bought %1 units of fuel</source>
        <translation>燃料を%1ユニット購入</translation>
    </message>
    <message>
        <source>Repaired %1 shield units</source>
        <translation>シールドを%1ユニット修理</translation>
    </message>
    <message>
        <source>Bought a %1 for %2; the %3 fetched %4</source>
        <translation>%1を%2で購入、%3の下取り額は%4</translation>
    </message>
    <message>
        <source>Left for %1: toll %2, interest %3</source>
        <translation>%1へ出発：通行料%2、利息%3</translation>
    </message>
    <message>
        <source>; consumer trends shifted</source>
        <translation>、消費トレンドが変化</translation>
    </message>
    <message>
        <source>Landed at %1</source>
        <translation>%1に着陸</translation>
    </message>
</context>
<context>
    <name>zt::Main</name>
    <message>
        <source>CONSUMER TRENDS SHIFT!! ALL GALAXIES SUPPLIES/DEMANDS CHANGE!</source>
        <translation>消費トレンドが激変！！全銀河の需要と供給が変わります！</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>ゲームを開く</translation>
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
        <translation>闇市場</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>銀行</translation>
    </message>
    <message>
        <source>Buy Fuel</source>
        <translation>燃料購入</translation>
    </message>
    <message>
        <source>Repair Shield</source>
        <translation>シールド修理</translation>
    </message>
    <message>
        <source>Buy New Ship</source>
        <translation>新しい船を購入</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>ゲームを保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open Game</source>
        <translation>ゲームを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>ハイスコア(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Go to selected destination</source>
        <translation>選択した目的地へ出発(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>交易所(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Black Market</source>
        <translation>闇市場(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>銀行(&amp;B)</translation>
    </message>
    <message>
        <source>Repair &amp;Shield</source>
        <translation>シールド修理(&amp;S)</translation>
    </message>
    <message>
        <source>Buy &amp;Cargo Modules</source>
        <translation>貨物モジュール購入(&amp;C)</translation>
    </message>
    <message>
        <source>Buy &amp;Fuel</source>
        <translation>燃料購入(&amp;F)</translation>
    </message>
    <message>
        <source>Buy New Shi&amp;p</source>
        <translation>新しい船を購入(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Data Bank</source>
        <translation>データバンク(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>遊び方(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Supply/Demand Search</source>
        <translation>需給検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>通常商品の価格(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;About Zenthari Trader</source>
        <translation>Zenthari Traderについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>オン(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>オフ(&amp;F)</translation>
    </message>
    <message>
        <source>The game cannot start:
%1</source>
        <translation>ゲームを開始できません：
%1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>統計(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Captain&apos;s Log</source>
        <translation>航海日誌(&amp;C)</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1. Save it with File › Save Game before you quit.</source>
        <translation>進行中のゲームを%1に保管できません。終了する前に「ファイル › ゲームを保存」で保存してください。</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1をやり直す(&amp;R)</translation>
    </message>
</context>
<context>
    <name>zt::MapView</name>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>, current location</source>
        <translation>、現在地</translation>
    </message>
    <message>
        <source>, selected destination</source>
        <translation>、選択した目的地</translation>
    </message>
    <message>
        <source>, supplies the searched good</source>
        <translation>、検索中の商品を供給している</translation>
    </message>
    <message>
        <source>, demands the searched good</source>
        <translation>、検索中の商品を求めている</translation>
    </message>
</context>
<context>
    <name>zt::MediaFiles</name>
    <message>
        <source>is not a picture the game can read</source>
        <translation>ゲームが読み込める画像ではありません</translation>
    </message>
    <message>
        <source>is a picture of %1 x %2 pixels, far more than the game draws</source>
        <translation>%1 x %2ピクセルの画像で、ゲームが描画するサイズを大きく超えています</translation>
    </message>
    <message>
        <source>%1 %2; playing on without it</source>
        <translation>%1は%2。このファイルなしで続行します</translation>
    </message>
</context>
<context>
    <name>zt::NaturalHazardForm</name>
    <message>
        <source>Natural Hazard</source>
        <translation>自然災害</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Go around (always safe but costs time).</source>
        <translation>迂回する（常に安全だが時間がかかる）。</translation>
    </message>
    <message>
        <source>Proceede on course (faster but can lead to shield damadge or destruction).</source>
        <translation>針路を維持する（速いが、シールドの損傷や船の破壊を招くことがある）。</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>決行！</translation>
    </message>
</context>
<context>
    <name>zt::PriceGuide</name>
    <message>
        <source>Caffeine</source>
        <translation>カフェイン</translation>
    </message>
    <message>
        <source>Password Lists</source>
        <translation>パスワードリスト</translation>
    </message>
    <message>
        <source>Refurbished RAM</source>
        <translation>再生RAM</translation>
    </message>
    <message>
        <source>Pirated Software</source>
        <translation>海賊版ソフト</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>ソーマ</translation>
    </message>
    <message>
        <source>Modafinil</source>
        <translation>モダフィニル</translation>
    </message>
    <message>
        <source>Black Market Goods Prices</source>
        <translation>闇市場の商品価格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bandiwdth</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>Web Servers</source>
        <translation>ウェブサーバー</translation>
    </message>
    <message>
        <source>Fiber Optic Cable</source>
        <translation>光ファイバーケーブル</translation>
    </message>
    <message>
        <source>Concentrators</source>
        <translation>コンセントレーター</translation>
    </message>
    <message>
        <source>Motherboards</source>
        <translation>マザーボード</translation>
    </message>
    <message>
        <source>21&quot; LCD Monitors</source>
        <translation>21型液晶モニター</translation>
    </message>
    <message>
        <source>DSL Modems</source>
        <translation>DSLモデム</translation>
    </message>
    <message>
        <source>Cable Modems</source>
        <translation>ケーブルモデム</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>マルチプレクサー</translation>
    </message>
    <message>
        <source>Video Cards</source>
        <translation>ビデオカード</translation>
    </message>
    <message>
        <source>Routers</source>
        <translation>ルーター</translation>
    </message>
    <message>
        <source>Laser Printers</source>
        <translation>レーザープリンター</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>スキャナー</translation>
    </message>
    <message>
        <source>DVD Burners</source>
        <translation>DVDライター</translation>
    </message>
    <message>
        <source>Protocol Converters</source>
        <translation>プロトコル変換器</translation>
    </message>
    <message>
        <source>Hard Drives</source>
        <translation>ハードディスク</translation>
    </message>
    <message>
        <source>Sound Cards</source>
        <translation>サウンドカード</translation>
    </message>
    <message>
        <source>Smart Cards</source>
        <translation>スマートカード</translation>
    </message>
    <message>
        <source>Web Cams</source>
        <translation>ウェブカメラ</translation>
    </message>
    <message>
        <source>56k Modems</source>
        <translation>56kモデム</translation>
    </message>
    <message>
        <source>Normal Goods Prices</source>
        <translation>通常商品の価格</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完了(&amp;D)</translation>
    </message>
    <message>
        <source>Zenthari Traders Guide</source>
        <translation>ゼンサリ交易商ガイド</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>品目：</translation>
    </message>
    <message>
        <source>Normal Price Range</source>
        <translation>通常の価格帯</translation>
    </message>
</context>
<context>
    <name>zt::ReasonLabel</name>
    <message>
        <source>Only numbers can be typed here.</source>
        <translation>ここには数字しか入力できません。</translation>
    </message>
</context>
<context>
    <name>zt::RoutePanel</name>
    <message>
        <source>Map Information (click on galaxy to view):</source>
        <translation>マップ情報（銀河をクリックで表示）：</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>出発</translation>
    </message>
    <message>
        <source>Selected location:</source>
        <translation>選択した場所：</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>供給：</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>需要：</translation>
    </message>
    <message>
        <source>Fuel needed:</source>
        <translation>必要な燃料：</translation>
    </message>
    <message>
        <source>Time needed:</source>
        <translation>所要時間：</translation>
    </message>
    <message>
        <source>Zenthari Bridge Toll:</source>
        <translation>ゼンサリ橋通行料：</translation>
    </message>
    <message>
        <source>Not enough fuel</source>
        <translation>燃料が足りません</translation>
    </message>
    <message>
        <source>Not enough cash</source>
        <translation>現金が足りません</translation>
    </message>
</context>
<context>
    <name>zt::Rules</name>
    <message>
        <source>%1 for %2 to %3 for %4</source>
        <translation>%2の%1から%4の%3まで</translation>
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
        <translation>時は2300年。あなたはゼンサリ宇宙にやって来た新米の交易商です。持ち物は年季の入った%1が1隻、現金$5,000、借金なし、燃料100ユニット、シールド100ユニット。船は%2に停泊しています。

あなたの任務
安い場所で商品を買い、必要とされる場所まで運んで高く売りましょう。その途中では、銀行の融資、より大きく速い船、シールドと燃料、自然災害、宇宙海賊、そしてゼンサリ税務局（IRS）に対処しなければなりません。

宇宙
16の銀河が、6列×7行のマップ上にランダムに散らばっています。各銀河は20種類の通常商品のうち4種類を売り、別の4種類を買います。また闇市場もあり、6種類の闇市場商品のうち2種類を売り、別の2種類を買います。

ゲームの長さ
新しいゲームを始めるときに、その長さを選びます：
  短期：2400年を過ぎるとゲーム終了。
  通常：2700年を過ぎるとゲーム終了。
  長期：3500年を過ぎるとゲーム終了。
地球時間は飛行のたびに進み、災難に遭って進むこともあります。地球時間が終了年を過ぎてから初めて「出発」を押すと、ゲームは終わります（ちょうど終了年であれば、もう一度だけ飛べます）。

スコア
純資産は、現金から借金を引き、積んでいる商品すべてを購入価格で評価した額を足したものです。ゲームの長さごとに3位までのハイスコアリストがあり、純資産がそのいずれかを上回ればランク入りです。

銀行
ゼンサリ銀行（銀行、Ctrl+B）は、飛行と飛行の合間ならいつでもお金を貸し、返済を受け付けます。借金が$50,000以下に収まる範囲で借りられます。飛行のたびに、その長さに関係なく借金に7%の利息が付くので、借りたお金は次の飛行までにそれ以上を稼がなければなりません。返済は現金から行います。

セーブ
「ファイル &gt; ゲームを保存」（Ctrl+S）でゲームをファイルに書き出し、「ファイル &gt; ゲームを開く」（Ctrl+O）でファイルから続きを遊べます。</translation>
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
        <translation>需要と供給
各銀河は20種類の通常商品のうち4種類を供給し（売り）、別の4種類を需要します（買います）。闇市場は6種類の闇市場商品のうち2種類を売り、別の2種類を買います。商品は、需要のある場所でしか売れません。

どこへ飛んでも、飛行のたびに宇宙じゅうの価格と数量がすべて決め直されます。出発前に見た価格は、到着するころには変わっているのです。ときどき（飛行100回につき4回）消費トレンドが変わり、すべての銀河で供給・需要する商品が新しく入れ替わります。

取引先の探し方
マップ上の銀河をクリックすると、その銀河の供給品と需要品がわかります。ある商品を扱う銀河をすべて探すには、「需給」ボタンを押すか、「データバンク &gt; 需給検索」を選ぶか、F2を押します。その商品を供給する銀河はマップ上で緑の枠、需要のある銀河は赤の枠で囲まれます。

適正価格とは？
「データバンク &gt; 通常商品の価格」（交易所にもボタンがあります）には、すべての通常商品のいつもの価格帯が載っています。闇市場には専用のガイドがあります。実際の価格は、この範囲から少しはみ出すこともあります。通常商品はおよそ%1、闇市場の商品はおよそ%2です。

売買
交易所（交易、Ctrl+T）か闇市場（Ctrl+Z）を開きます。販売中の商品をダブルクリックすると購入、手持ちの積み荷をダブルクリックすると売却になり、続けて数量を入力します。最大数をクリックすると、その数が欄に入ります。購入できるのは、現金で払える数、売りに出ている数、貨物室に収まる数のうち最も少ない数までです。すでに積んでいる商品を買い足しても積み荷の行は1つのままで、購入価格はその平均になります。

その銀河が買わない通常商品は、交易所で1ユニット$2で廃棄できます。闇市場では何も廃棄できません。

積載量
通常商品でも闇市場の商品でも、1ユニットにつき貨物室の1ユニット分を占めます。船の積載量（%4なら%3ユニット）が運べる上限で、大きな船ほど多く運べます。</translation>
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
        <translation>移動のしかた
現在地はマップ上で赤い枠で示されます。別の銀河をクリックすると目的地として選ばれて白い枠が付き、マップ情報パネルに、その銀河の供給品と需要品、飛行に必要な燃料と時間、橋の通行料が表示されます。あとは「出発」を押しましょう。

「出発」は、飛行に必要な燃料と現金があるときだけ使えます。足りない数値は赤で表示されます。

距離
距離はマップのマス目で、直線で測ります。横隣は1マス、斜め隣は約1.41マス、マップの隅から対角の隅までは約7.81マスです。

燃料
1マスごとに燃料を10ユニット消費します。

ゼンサリ橋通行料
通行料は1マスにつき$20で、出発時に現金で支払います。隣へは$20、斜め隣へは$28、隅から隅へは$156。旅が長いほど通行料は高くなります。

速度
標準速度では、1マスにつき地球時間で1年かかります。速い船ならもっと短く、速度2なら半分、速度3なら3分の1、速度4なら4分の1の時間で済みます。各船の速度：
%1
利息
飛行のたびに、距離に関係なく借金に7%が加算されます。

道中の特殊イベント
飛行中には自然災害に、またそれとは別に宇宙海賊に遭遇することがあります。確率はどちらも1マスの旅で4%、1マス増えるごとに5%ずつ上がり（端数は丸め）、最も長い旅では39%になります。闇市場の商品を積んでいれば、税務局に止められることもあります。詳しくは「特殊イベント」のページを参照してください。</translation>
    </message>
    <message>
        <source>  %1: %2, cargo %3, shields %4, fuel %5, speed %6
</source>
        <translation>  %1：%2、積載量%3、シールド%4、燃料%5、速度%6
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
燃料は1ユニット$10で（燃料購入、Ctrl+F）、船の燃料容量まで満タンにできます。飛行では距離1マスにつき10ユニットを消費します。燃料が飛行に足りないときは「必要な燃料」の数値が赤くなり、「出発」は使えません。

シールド
シールドの修理は1ユニット$100で（シールド修理、Ctrl+R）、船のシールド容量まで行えます。シールドは自然災害や宇宙海賊によって失われます。シールドがゼロになった船は破壊されます。積み荷をすべて失い、燃料100ユニットとシールド100ユニットの新しい%1が支給され、借金に$10,000が加算されます。現金には手が付けられません。

新しい船
「新しい船を購入」（Ctrl+P）では、今の船以外ならどの船でも買えます。造船所は借りたお金を受け付けません。船の価格は純現金（現金－借金）でまかなえなければならず、支払いは現金から行われます。古い船の下取り額はありません。どの船も、前より小さな船であっても、燃料とシールドが満タンの状態で引き渡されます。積み荷はそのまま船に残ります。新しい貨物室に収まりきらない場合は、いくらか売るまで買い足せません。

船の一覧：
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
        <translation>自然災害
ブラックホール、小惑星嵐、超新星、ワームホール、その他の異常が行く手に現れることがあります（1マスの旅で4%、最も長い旅では39%）。選択肢は次のとおりです：
  迂回する：常に安全だが、地球時間で1～20年かかる。
  突入する：シールドを5～40ユニット失う。それでシールドがゼロになると船は破壊される（「造船所」を参照）。シールドが41ユニット以上あれば必ず切り抜けられる。

宇宙海賊
海賊は自然災害と同じ確率で行く手を阻むことがあります（抽選は別々で、自然災害の後）。選択肢は次のとおりです：
  逃げる：捕まる確率は速度1で36%、速度2で33%、速度3で30%、速度4で27%。
  積み荷を投棄する：積み荷はすべて失うが、必ず無傷で逃げられる。
  救援を呼ぶ：ゼンサリ警察が間に合う確率は74%。闇市場の商品を積んでいると、警察は毎回あなたを海賊に任せて去っていく。
海賊に捕まると積み荷をすべて奪われ、砲撃でシールドを10～40ユニット失います。シールドがゼロになると船は破壊されます。

税務局
臨検を受けるのは、闇市場の商品を積んだ船だけです。確率（%）は、距離のマス数に積んでいる闇市場商品のユニット数を掛け、20で割って切り上げ、1を引いた値です。100ユニットを5マス運べば24%、20ユニットを1マスならゼロ、マス数×ユニット数が2,000を超えれば臨検は確実です。選択肢は次のとおりです：
  積み荷を投棄する：通常商品も含め、積み荷はすべて船外へ。罰金も懲役もなし。
  逃げる：逃げ切れる確率は速度1で42%、速度2で44%、速度3で46%、速度4で48%。捕まると積み荷はすべて没収され、$1,000～$10,000の罰金と2～20年の懲役。
  罪を認める：積み荷はすべて没収され、罰金は$1,000、懲役は2～4年。
  弁護士を雇う：報酬は現金の20%か$5,000の多い方で、判決にかかわらず支払う。51%の確率で無罪となり積み荷も残る。そうでなければ積み荷はすべて没収され、$1,000～$10,000の罰金と2～20年の懲役。
罰金と報酬は現金からではなく、借金に加算されます。懲役の年数は地球時間に加わり、ゲームの終了年を越えてしまうこともあります。</translation>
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
        <translation>いくつかのヒント
- 短い距離を旅しましょう。燃料、通行料、時間は距離とともに増え、自然災害、海賊、税務局に遭う確率も上がります。
- 買う前に通常商品の価格を確認しましょう。価格帯の上限近くで買うと、利益はほとんど残りません。
- 買った商品を買ってくれる銀河があるか確かめましょう。積み込む前に需給検索（F2）を使い、価格は飛行のたびに決め直されることをお忘れなく。
- 闇市場の商品を大量に遠くまで運ぶのはやめましょう。税務局の臨検の確率は、量と距離の両方で上がります。
- 自然災害に突入するのが好きなら、シールドを40より多く保ちましょう。
- 借金に注意しましょう。飛行1回ごとに7%では、借金はすぐに膨らみます。現金がそれ以上を稼いでいないなら返済しましょう。
- 地球時間から目を離さないこと。ゲームは終了年を過ぎて最初に「出発」を押したときに終わります。長い懲役や迂回で、その日は思ったより早く来るかもしれません。</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Shipyards</source>
        <translation>造船所</translation>
    </message>
    <message>
        <source>Special Events</source>
        <translation>特殊イベント</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>戦略</translation>
    </message>
    <message>
        <source>You tried to get through, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>突入を試みましたが、船が破壊されてしまいました！代わりのプラネットホッパーが支給され、借金が$10,000増えました！</translation>
    </message>
    <message>
        <source>You tried to get away, but your ship was DESTROYED! You have been given another Planet Hopper and your debt has been increased by $10,000!</source>
        <translation>逃走を試みましたが、船が破壊されてしまいました！代わりのプラネットホッパーが支給され、借金が$10,000増えました！</translation>
    </message>
    <message>
        <source>Your cargo is jetisoned before the IRS can board your ship. The investigator angrily stomps off back to his ship.</source>
        <translation>税務局が乗り込む前に積み荷を投棄しました。調査官は怒って足を踏み鳴らしながら、自分の船へ戻っていきました。</translation>
    </message>
    <message>
        <source>The IRS catches you and confiscates your cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>税務局に捕まり、積み荷を没収されました！罰金$%1を科され、%2年の懲役です。</translation>
    </message>
    <message>
        <source>You are able to get away from the IRS, but wonder how long it will be before they find you again.</source>
        <translation>税務局から逃げ切りましたが、また見つかるまでどれくらいだろうと不安がよぎります。</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal goods! The judge is leniant and fines you $%1 and gives you %2 years in prison.</source>
        <translation>違法商品の所持で有罪となりました！裁判官は寛大で、罰金$%1と懲役%2年を言い渡しました。</translation>
    </message>
    <message>
        <source>You have been found guilty of posetion of illegal cargo! You have been fined $%1 and spend to %2 years in prison.</source>
        <translation>違法な積み荷の所持で有罪となりました！罰金$%1を科され、%2年の懲役です。</translation>
    </message>
    <message>
        <source>Your attorney gets you acquitted on a technicality!</source>
        <translation>弁護士が法の抜け穴を突いて、無罪を勝ち取ってくれました！</translation>
    </message>
    <message>
        <source>%1 has been detected. What do you wish to do?</source>
        <translation>%1を探知しました。どうしますか？</translation>
    </message>
    <message>
        <source>You went around the hazard, but it cost you %1 years of your valuable time!</source>
        <translation>危険を迂回しましたが、貴重な時間を%1年も失いました！</translation>
    </message>
    <message>
        <source>You went through, but it cost you %1 shield units!</source>
        <translation>突き抜けましたが、シールドを%1ユニット失いました！</translation>
    </message>
    <message>
        <source>After taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>海賊にシールドを%1ユニット削られたうえ、追いつかれて積み荷を奪われました！</translation>
    </message>
    <message>
        <source>You get away from the pirates but hear the words &quot;Next time...&quot; come over the communication line.</source>
        <translation>海賊から逃げ切りましたが、通信回線から「次こそは…」という声が聞こえてきました。</translation>
    </message>
    <message>
        <source>Your cargo has been jetisoned. The pirates stop to pick it up allowing you to escape.</source>
        <translation>積み荷を投棄しました。海賊がそれを拾っている隙に逃げ出しました。</translation>
    </message>
    <message>
        <source>The authorities come but find black market goods on your ship and leave you to the pirates.</source>
        <translation>当局が駆けつけましたが、船に闇市場の商品を見つけると、あなたを海賊に任せて去っていきました。</translation>
    </message>
    <message>
        <source>The Zenthari Police arrive just in time to save you. As they are being led off, you hear one of the pirates say you are now a marked man!</source>
        <translation>ゼンサリ警察が間一髪で駆けつけ、あなたを救いました。連行されていく海賊の一人が「お前の顔は覚えたぞ！」と言うのが聞こえました！</translation>
    </message>
    <message>
        <source>The Zenthari Police don&apos;t make it in time, and after taking out %1 shield units the pirates catch up to you and take your cargo!</source>
        <translation>ゼンサリ警察は間に合いませんでした。海賊にシールドを%1ユニット削られたうえ、追いつかれて積み荷を奪われました！</translation>
    </message>
    <message>
        <source>%1 Trading Post</source>
        <translation>%1交易所</translation>
    </message>
    <message>
        <source>%1 Black Market</source>
        <translation>%1闇市場</translation>
    </message>
    <message>
        <source>Error: Cannot write to file.</source>
        <translation>エラー：ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Error: Either the file does not exist or it is damadged.</source>
        <translation>エラー：ファイルが存在しないか、破損しています。</translation>
    </message>
    <message>
        <source>Zenthari Trader Files (*.zht)</source>
        <translation>Zenthari Traderセーブデータ (*.zht)</translation>
    </message>
    <message>
        <source>is not a full path</source>
        <translation>完全なパスではありません</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>書き込めません</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>リンク先が存在しないリンクです</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>作成できません</translation>
    </message>
    <message>
        <source>neither HOME nor XDG_DATA_HOME is set</source>
        <translation>HOMEもXDG_DATA_HOMEも設定されていません</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Nothing can be bought while your cash is below $0.</source>
        <translation>現金が$0未満のあいだは何も買えません。</translation>
    </message>
    <message>
        <source>Your cash does not pay for a single unit.</source>
        <translation>現金が足りず、1単位も買えません。</translation>
    </message>
    <message>
        <source>Not enough cash for %1 units: you can buy %2.</source>
        <translation>%1単位分の現金がありません。買えるのは%2単位です。</translation>
    </message>
    <message>
        <source>Only %1 for sale here.</source>
        <translation>ここで売られているのは%1単位だけです。</translation>
    </message>
    <message>
        <source>Nothing is left for sale here.</source>
        <translation>ここにはもう売り物がありません。</translation>
    </message>
    <message>
        <source>The hold has room for only %1 more.</source>
        <translation>貨物室の空きはあと%1単位だけです。</translation>
    </message>
    <message>
        <source>The hold is full.</source>
        <translation>貨物室は満杯です。</translation>
    </message>
    <message>
        <source>The tank has room for only %1 more.</source>
        <translation>タンクの空きはあと%1単位だけです。</translation>
    </message>
    <message>
        <source>The tank is full.</source>
        <translation>タンクは満タンです。</translation>
    </message>
    <message>
        <source>The shields need only %1 more.</source>
        <translation>シールドの修理はあと%1単位で十分です。</translation>
    </message>
    <message>
        <source>The shields are at full strength.</source>
        <translation>シールドは最大強度です。</translation>
    </message>
    <message>
        <source>You own only %1.</source>
        <translation>所有しているのは%1単位だけです。</translation>
    </message>
    <message>
        <source>You have none left to sell.</source>
        <translation>売れるものが残っていません。</translation>
    </message>
    <message>
        <source>This galaxy buys only %1 more.</source>
        <translation>この銀河が買うのはあと%1単位だけです。</translation>
    </message>
    <message>
        <source>This galaxy buys no more of it.</source>
        <translation>この銀河はもうこれを買いません。</translation>
    </message>
    <message>
        <source>The bank lends up to %1 more.</source>
        <translation>銀行が貸せるのはあと%1までです。</translation>
    </message>
    <message>
        <source>The bank lends nothing more until you repay some of the debt.</source>
        <translation>借金を一部返済するまで、銀行はこれ以上貸しません。</translation>
    </message>
    <message>
        <source>Only whole numbers are accepted.</source>
        <translation>整数しか受け付けません。</translation>
    </message>
    <message>
        <source>An amount cannot be below 0.</source>
        <translation>0未満の数量は指定できません。</translation>
    </message>
    <message>
        <source>Sell at least one unit.</source>
        <translation>少なくとも1単位は売ってください。</translation>
    </message>
    <message>
        <source>You owe the bank nothing.</source>
        <translation>銀行への借金はありません。</translation>
    </message>
    <message>
        <source>You owe only %1.</source>
        <translation>借金は%1だけです。</translation>
    </message>
    <message>
        <source>You have no cash to repay with.</source>
        <translation>返済に充てる現金がありません。</translation>
    </message>
    <message>
        <source>You have only %1 in cash.</source>
        <translation>現金は%1しかありません。</translation>
    </message>
    <message>
        <source>Cash cannot go above %1.</source>
        <translation>現金は%1を超えられません。</translation>
    </message>
    <message>
        <source>There is no such ship.</source>
        <translation>そのような船はありません。</translation>
    </message>
    <message>
        <source>You already fly this ship.</source>
        <translation>この船にはすでに乗っています。</translation>
    </message>
    <message>
        <source>Your net cash of %1 does not cover its price of %2.</source>
        <translation>純現金%1では、価格%2に足りません。</translation>
    </message>
    <message>
        <source>Purchase of %1 %2</source>
        <translation>%2%1ユニットの購入</translation>
    </message>
    <message>
        <source>Sale of %1 %2</source>
        <translation>%2%1ユニットの売却</translation>
    </message>
    <message>
        <source>Scrapping of %1 %2</source>
        <translation>%2%1ユニットの廃棄</translation>
    </message>
    <message>
        <source>Purchase of %1 Fuel Units</source>
        <translation>燃料%1ユニットの購入</translation>
    </message>
    <message>
        <source>Repair of %1 Shield Units</source>
        <translation>シールド%1ユニットの修理</translation>
    </message>
    <message>
        <source>Loan of %1</source>
        <translation>%1の借入</translation>
    </message>
    <message>
        <source>Repayment of %1</source>
        <translation>%1の返済</translation>
    </message>
    <message>
        <source>Purchase of an %1</source>
        <translation>%1の購入</translation>
    </message>
    <message>
        <source>Purchase of a %1</source>
        <translation>%1の購入</translation>
    </message>
</context>
<context>
    <name>zt::ScrapForm</name>
    <message>
        <source>No Demand</source>
        <translation>需要なし</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here. What do you wish to do?</source>
        <translation>残念ながら、ここではその品物に需要がありません。どうしますか？</translation>
    </message>
    <message>
        <source>Scrap cargo item (receive $2 per unit).</source>
        <translation>積み荷を廃棄する（1ユニットにつき$2を受け取る）。</translation>
    </message>
    <message>
        <source>Never mind</source>
        <translation>やめておく</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>zt::SdSearchForm</name>
    <message>
        <source>Click here and drag to move this form.</source>
        <translation>ここをドラッグするとウィンドウを移動できます。</translation>
    </message>
    <message>
        <source>Supply / Demand Search</source>
        <translation>需給検索</translation>
    </message>
    <message>
        <source>Normal Goods</source>
        <translation>通常商品</translation>
    </message>
    <message>
        <source>Black Market Goods</source>
        <translation>闇市場の商品</translation>
    </message>
    <message>
        <source>Select a good</source>
        <translation>商品を選択</translation>
    </message>
    <message>
        <source>Galaxies Supplying</source>
        <translation>供給している銀河</translation>
    </message>
    <message>
        <source>Galaxies Demanding</source>
        <translation>需要のある銀河</translation>
    </message>
    <message>
        <source>Galaxies supplying are highlighted in green on the main map, galaxies demanding are highlighted in red.</source>
        <translation>メインマップ上で、供給している銀河は緑、需要のある銀河は赤で強調表示されます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a good:</source>
        <translation>商品を選択：</translation>
    </message>
    <message>
        <source>Galaxies Supplying:</source>
        <translation>供給している銀河：</translation>
    </message>
    <message>
        <source>Galaxies Demanding:</source>
        <translation>需要のある銀河：</translation>
    </message>
</context>
<context>
    <name>zt::ShopForm</name>
    <message>
        <source>Buy Fuel</source>
        <translation>燃料購入</translation>
    </message>
    <message>
        <source>Refueling Division</source>
        <translation>給油窓口</translation>
    </message>
    <message>
        <source>Current Fuel Level:</source>
        <translation>現在の燃料：</translation>
    </message>
    <message>
        <source>Fuel Capacity:</source>
        <translation>燃料容量：</translation>
    </message>
    <message>
        <source>Fuel Costs $10 per unit</source>
        <translation>燃料は1ユニット$10</translation>
    </message>
    <message>
        <source>Buy Fuel Units:</source>
        <translation>購入する燃料：</translation>
    </message>
    <message>
        <source>Fuel units to buy</source>
        <translation>購入する燃料のユニット数</translation>
    </message>
    <message>
        <source>Maxiumum number of units you can buy:</source>
        <translation>購入できる最大ユニット数：</translation>
    </message>
    <message>
        <source>Buy Shield Repairs</source>
        <translation>シールド修理</translation>
    </message>
    <message>
        <source>Shield Replenishment Division</source>
        <translation>シールド補充窓口</translation>
    </message>
    <message>
        <source>Current Shield Level:</source>
        <translation>現在のシールド：</translation>
    </message>
    <message>
        <source>Shield Capacity:</source>
        <translation>シールド容量：</translation>
    </message>
    <message>
        <source>Shields Cost $100 per unit</source>
        <translation>シールドは1ユニット$100</translation>
    </message>
    <message>
        <source>Buy Shield Units:</source>
        <translation>購入するシールド：</translation>
    </message>
    <message>
        <source>Shield units to buy</source>
        <translation>購入するシールドのユニット数</translation>
    </message>
    <message>
        <source>Maximum number of units you can buy:</source>
        <translation>購入できる最大ユニット数：</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Zenthari Shipyards</source>
        <translation>ゼンサリ造船所</translation>
    </message>
</context>
<context>
    <name>zt::SpacePiratesForm</name>
    <message>
        <source>Space Pirates</source>
        <translation>宇宙海賊</translation>
    </message>
    <message>
        <source>Space Pirates off the port bow!!! What do you wish to do?</source>
        <translation>左舷前方に宇宙海賊！！！どうしますか？</translation>
    </message>
    <message>
        <source>Run (success rate depends on ship speed).</source>
        <translation>逃げる（成功率は船の速度次第）。</translation>
    </message>
    <message>
        <source>Dump Cargo (they get your cargo, but you keep your life).</source>
        <translation>積み荷を投棄する（積み荷は奪われるが、命は助かる）。</translation>
    </message>
    <message>
        <source>Call For Help (success rate varies, don&apos;t bother if your carrying black market goods).</source>
        <translation>救援を呼ぶ（成功率は状況次第。闇市場の商品を積んでいるなら無駄）。</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>決行</translation>
    </message>
</context>
<context>
    <name>zt::StartNewGameForm</name>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Set Game Length</source>
        <translation>ゲームの長さを設定</translation>
    </message>
    <message>
        <source>Short (ends year 2400)</source>
        <translation>短期（2400年に終了）</translation>
    </message>
    <message>
        <source>Normal (ends year 2700)</source>
        <translation>通常（2700年に終了）</translation>
    </message>
    <message>
        <source>Long (ends year 3500)</source>
        <translation>長期（3500年に終了）</translation>
    </message>
    <message>
        <source>Begin New Game</source>
        <translation>新しいゲームを開始</translation>
    </message>
</context>
<context>
    <name>zt::StartupForm</name>
    <message>
        <source>Start New Game</source>
        <translation>新しいゲームを始める</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>セーブデータを読み込む</translation>
    </message>
    <message>
        <source>** Instructions **</source>
        <translation>** 遊び方 **</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <translation>続きから遊ぶ</translation>
    </message>
</context>
<context>
    <name>zt::StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Short Games</source>
        <translation>短期ゲーム</translation>
    </message>
    <message>
        <source>short</source>
        <translation>短期</translation>
    </message>
    <message>
        <source>Normal Games</source>
        <translation>通常ゲーム</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Long Games</source>
        <translation>長期ゲーム</translation>
    </message>
    <message>
        <source>long</source>
        <translation>長期</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>開始したゲーム</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>終了したゲーム</translation>
    </message>
    <message>
        <source>Best net worth</source>
        <translation>最高の純資産</translation>
    </message>
    <message>
        <source>Average net worth</source>
        <translation>平均の純資産</translation>
    </message>
    <message>
        <source>Last net worth</source>
        <translation>前回の純資産</translation>
    </message>
    <message>
        <source>Ships lost</source>
        <translation>失った船</translation>
    </message>
    <message>
        <source>Best single sale</source>
        <translation>1回の最高売上</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Net worth of the last games</source>
        <translation>最近のゲームの純資産</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>純資産</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>まだ終了したゲームがありません。</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <translation>統計を消去(&amp;C)</translation>
    </message>
    <message>
        <source>Game %1 (%2)</source>
        <translation>ゲーム%1（%2）</translation>
    </message>
    <message>
        <source>Clear the statistics of every game played so far?</source>
        <translation>これまでにプレイした全ゲームの統計を消去しますか？</translation>
    </message>
</context>
<context>
    <name>zt::StatusPanel</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>S/D</source>
        <translation>需給</translation>
    </message>
    <message>
        <source>Supply/Demand Search</source>
        <translation>需給検索</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>現在地：</translation>
    </message>
    <message>
        <source>Supplies:</source>
        <translation>供給：</translation>
    </message>
    <message>
        <source>Demands:</source>
        <translation>需要：</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>現金：</translation>
    </message>
    <message>
        <source>Earth Time:</source>
        <translation>地球時間：</translation>
    </message>
    <message>
        <source>Debt:</source>
        <translation>借金：</translation>
    </message>
    <message>
        <source>Fuel (current/capacity):</source>
        <translation>燃料（現在/容量）：</translation>
    </message>
    <message>
        <source>Shields (current/capacity):</source>
        <translation>シールド（現在/容量）：</translation>
    </message>
</context>
<context>
    <name>zt::TradeForm</name>
    <message>
        <source>Trade</source>
        <translation>交易所</translation>
    </message>
    <message>
        <source>Black Market Trading</source>
        <translation>闇市場取引</translation>
    </message>
    <message>
        <source>Goods For Sale:</source>
        <translation>販売中の商品</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Goods Wanted:</source>
        <translation>需要のある商品</translation>
    </message>
    <message>
        <source>Your Inventory:</source>
        <translation>手持ちの積み荷</translation>
    </message>
    <message>
        <source>Bought At:</source>
        <translation>購入価格</translation>
    </message>
    <message>
        <source>Bought At::</source>
        <translation>購入価格</translation>
    </message>
    <message>
        <source>Double-click a good for sale to buy it, double click an item in your inventory to sell. You will then be asked to confirm you order and enter the quantity.</source>
        <translation>販売中の商品をダブルクリックすると購入、手持ちの積み荷をダブルクリックすると売却できます。その後、注文を確認して数量を入力します。</translation>
    </message>
    <message>
        <source>&amp;Normal Goods Prices</source>
        <translation>通常商品の価格(&amp;N)</translation>
    </message>
    <message>
        <source>Sorry, there is no demand for that item here.</source>
        <translation>残念ながら、ここではその品物に需要がありません。</translation>
    </message>
</context>
<context>
    <name>zt::Windows</name>
    <message>
        <source>&amp;Done</source>
        <translation>完了(&amp;D)</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>まだなし</translation>
    </message>
</context>
</TS>
