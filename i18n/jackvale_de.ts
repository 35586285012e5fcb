<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Jackvale 1.0 - the casino game. Copyright (c) 2026-2027 the Jackvale developers. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Jackvale 1.0 – das Casinospiel. Copyright (c) 2026-2027 die Entwickler von Jackvale. Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>%1 to 1</source>
        <translation>%1 zu 1</translation>
    </message>
    <message>
        <source>0.95 to 1</source>
        <translation>0,95 zu 1</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>Working out the figures...</source>
        <translation>Die Zahlen werden berechnet …</translation>
    </message>
    <message>
        <source>No advice</source>
        <translation>Kein Rat</translation>
    </message>
    <message>
        <source>No figures</source>
        <translation>Keine Zahlen</translation>
    </message>
    <message numerus="yes">
        <source>%n cent</source>
        <translation>
            <numerusform>%n Cent</numerusform>
            <numerusform>%n Cent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cents</source>
        <translation>
            <numerusform>%n Cent</numerusform>
            <numerusform>%n Cent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BaccaratChart</name>
    <message>
        <source>Draw 1</source>
        <translation>1 ziehen</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Player Count</source>
        <translation>Punkte Spieler</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Draw 1 Card</source>
        <translation>1 Karte ziehen</translation>
    </message>
    <message>
        <source>Banker Count</source>
        <translation>Punkte Bank</translation>
    </message>
    <message>
        <source>Banker Count\Player Drew</source>
        <translation>Punkte Bank\Spieler zog</translation>
    </message>
    <message>
        <source>Player Rules for Baccarat</source>
        <translation>Regeln des Spielers beim Baccarat</translation>
    </message>
    <message>
        <source>Banker Rules for Baccarat, Player Stood</source>
        <translation>Regeln der Bank beim Baccarat, der Spieler blieb stehen</translation>
    </message>
    <message>
        <source>Banker Rules for Baccarat, Player Drew A Card</source>
        <translation>Regeln der Bank beim Baccarat, der Spieler zog eine Karte</translation>
    </message>
</context>
<context>
    <name>BaccaratCoup</name>
    <message>
        <source>Banker Wins with a
Natural%1!</source>
        <translation>Die Bank gewinnt mit einer
Natural%1!</translation>
    </message>
    <message>
        <source>Banker Wins
%1 Over%2</source>
        <translation>Die Bank gewinnt
%1 gegen%2</translation>
    </message>
    <message>
        <source>Player Wins with a Natural%1!</source>
        <translation>Der Spieler gewinnt mit einer Natural%1!</translation>
    </message>
    <message>
        <source>Player Wins%1 Over%2</source>
        <translation>Der Spieler gewinnt%1 gegen%2</translation>
    </message>
    <message>
        <source>A tie!%1 to%2!</source>
        <extracomment>%1 and %2 are the banker&apos;s and the player&apos;s totals, each with its leading blank.</extracomment>
        <translation>Egalité!%1 zu%2!</translation>
    </message>
</context>
<context>
    <name>Bankroll</name>
    <message numerus="yes">
        <source>Bankroll, %1 dollars</source>
        <translation>
            <numerusform>Kapital, %1 Dollar</numerusform>
            <numerusform>Kapital, %1 Dollar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bankroll is full at %1 dollars. %2 dollars of this win were not paid.</source>
        <translation>
            <numerusform>Das Kapital ist bei %1 Dollar voll. %2 Dollar dieses Gewinns wurde nicht ausgezahlt.</numerusform>
            <numerusform>Das Kapital ist bei %1 Dollar voll. %2 Dollar dieses Gewinns wurden nicht ausgezahlt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BetMenu</name>
    <message>
        <source>&amp;Bet  -  $50</source>
        <translation>&amp;Setzen  -  $50</translation>
    </message>
    <message>
        <source>&amp;Straight</source>
        <translation>&amp;Plein</translation>
    </message>
    <message>
        <source>&amp;19 to 00</source>
        <translation>&amp;19 bis 00</translation>
    </message>
    <message>
        <source>&amp;Column </source>
        <translation>&amp;Kolonne </translation>
    </message>
    <message>
        <source>&amp;Dozens</source>
        <translation>&amp;Dutzend</translation>
    </message>
    <message>
        <source>&amp;1st 12</source>
        <translation>&amp;1. Dutzend</translation>
    </message>
    <message>
        <source>&amp;2nd 12</source>
        <translation>&amp;2. Dutzend</translation>
    </message>
    <message>
        <source>&amp;3rd 12</source>
        <translation>&amp;3. Dutzend</translation>
    </message>
    <message>
        <source>Stree&amp;t</source>
        <translation>&amp;Transversale</translation>
    </message>
    <message>
        <source>&amp;Low Numbers</source>
        <translation>&amp;Manque</translation>
    </message>
    <message>
        <source>&amp;Even</source>
        <translation>P&amp;air</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Noir</translation>
    </message>
    <message>
        <source>&amp;Odd</source>
        <translation>&amp;Impair</translation>
    </message>
    <message>
        <source>&amp;High Numbers</source>
        <translation>Pa&amp;sse</translation>
    </message>
    <message>
        <source>&amp;Five Way Bet</source>
        <translation>&amp;Fünferwette</translation>
    </message>
</context>
<context>
    <name>BlackjackAdvice</name>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Stand.</source>
        <translation>Stehen.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Karte.</translation>
    </message>
    <message>
        <source>Double.</source>
        <translation>Verdoppeln.</translation>
    </message>
    <message>
        <source>Split.</source>
        <translation>Teilen.</translation>
    </message>
    <message>
        <source>Standing on %1 against %2 costs %3 more per dollar.</source>
        <translation>Stehen bei %1 gegen %2 kostet %3 mehr pro Dollar.</translation>
    </message>
    <message>
        <source>Hitting %1 against %2 costs %3 more per dollar.</source>
        <translation>Eine Karte auf %1 gegen %2 kostet %3 mehr pro Dollar.</translation>
    </message>
    <message>
        <source>Doubling on %1 against %2 costs %3 more per dollar.</source>
        <translation>Verdoppeln bei %1 gegen %2 kostet %3 mehr pro Dollar.</translation>
    </message>
    <message>
        <source>Splitting %1 against %2 costs %3 more per dollar.</source>
        <translation>Teilen von %1 gegen %2 kostet %3 mehr pro Dollar.</translation>
    </message>
    <message>
        <source>an ace</source>
        <translation>ein Ass</translation>
    </message>
    <message>
        <source>a 2</source>
        <translation>eine 2</translation>
    </message>
    <message>
        <source>a 3</source>
        <translation>eine 3</translation>
    </message>
    <message>
        <source>a 4</source>
        <translation>eine 4</translation>
    </message>
    <message>
        <source>a 5</source>
        <translation>eine 5</translation>
    </message>
    <message>
        <source>a 6</source>
        <translation>eine 6</translation>
    </message>
    <message>
        <source>a 7</source>
        <translation>eine 7</translation>
    </message>
    <message>
        <source>an 8</source>
        <translation>eine 8</translation>
    </message>
    <message>
        <source>a 9</source>
        <translation>eine 9</translation>
    </message>
    <message>
        <source>a 10</source>
        <translation>eine 10</translation>
    </message>
    <message>
        <source>a pair of aces</source>
        <translation>ein Paar Asse</translation>
    </message>
    <message>
        <source>a pair of 2s</source>
        <translation>ein Paar Zweien</translation>
    </message>
    <message>
        <source>a pair of 3s</source>
        <translation>ein Paar Dreien</translation>
    </message>
    <message>
        <source>a pair of 4s</source>
        <translation>ein Paar Vieren</translation>
    </message>
    <message>
        <source>a pair of 5s</source>
        <translation>ein Paar Fünfen</translation>
    </message>
    <message>
        <source>a pair of 6s</source>
        <translation>ein Paar Sechsen</translation>
    </message>
    <message>
        <source>a pair of 7s</source>
        <translation>ein Paar Siebenen</translation>
    </message>
    <message>
        <source>a pair of 8s</source>
        <translation>ein Paar Achten</translation>
    </message>
    <message>
        <source>a pair of 9s</source>
        <translation>ein Paar Neunen</translation>
    </message>
    <message>
        <source>a pair of 10s</source>
        <translation>ein Paar Zehnen</translation>
    </message>
    <message>
        <source>a pair of jacks</source>
        <translation>ein Paar Buben</translation>
    </message>
    <message>
        <source>a pair of queens</source>
        <translation>ein Paar Damen</translation>
    </message>
    <message>
        <source>a pair of kings</source>
        <translation>ein Paar Könige</translation>
    </message>
    <message>
        <source>Standing costs %1 per dollar more than hitting. Stand anyway?</source>
        <translation>Stehen kostet %1 pro Dollar mehr als eine Karte. Trotzdem stehen?</translation>
    </message>
    <message>
        <source>Standing costs %1 per dollar more than doubling. Stand anyway?</source>
        <translation>Stehen kostet %1 pro Dollar mehr als Verdoppeln. Trotzdem stehen?</translation>
    </message>
    <message>
        <source>Standing costs %1 per dollar more than splitting. Stand anyway?</source>
        <translation>Stehen kostet %1 pro Dollar mehr als Teilen. Trotzdem stehen?</translation>
    </message>
    <message>
        <source>Hitting costs %1 per dollar more than standing. Hit anyway?</source>
        <translation>Eine Karte kostet %1 pro Dollar mehr als Stehen. Trotzdem eine Karte?</translation>
    </message>
    <message>
        <source>Hitting costs %1 per dollar more than doubling. Hit anyway?</source>
        <translation>Eine Karte kostet %1 pro Dollar mehr als Verdoppeln. Trotzdem eine Karte?</translation>
    </message>
    <message>
        <source>Hitting costs %1 per dollar more than splitting. Hit anyway?</source>
        <translation>Eine Karte kostet %1 pro Dollar mehr als Teilen. Trotzdem eine Karte?</translation>
    </message>
    <message>
        <source>Doubling costs %1 per dollar more than standing. Double anyway?</source>
        <translation>Verdoppeln kostet %1 pro Dollar mehr als Stehen. Trotzdem verdoppeln?</translation>
    </message>
    <message>
        <source>Doubling costs %1 per dollar more than hitting. Double anyway?</source>
        <translation>Verdoppeln kostet %1 pro Dollar mehr als eine Karte. Trotzdem verdoppeln?</translation>
    </message>
    <message>
        <source>Doubling costs %1 per dollar more than splitting. Double anyway?</source>
        <translation>Verdoppeln kostet %1 pro Dollar mehr als Teilen. Trotzdem verdoppeln?</translation>
    </message>
    <message>
        <source>Splitting costs %1 per dollar more than standing. Split anyway?</source>
        <translation>Teilen kostet %1 pro Dollar mehr als Stehen. Trotzdem teilen?</translation>
    </message>
    <message>
        <source>Splitting costs %1 per dollar more than hitting. Split anyway?</source>
        <translation>Teilen kostet %1 pro Dollar mehr als eine Karte. Trotzdem teilen?</translation>
    </message>
    <message>
        <source>Splitting costs %1 per dollar more than doubling. Split anyway?</source>
        <translation>Teilen kostet %1 pro Dollar mehr als Verdoppeln. Trotzdem teilen?</translation>
    </message>
</context>
<context>
    <name>BlackjackRules</name>
    <message>
        <source>Dealer has an Ace. Do you want insurance?</source>
        <translation>Der Croupier hat ein Ass. Möchten Sie eine Versicherung?</translation>
    </message>
    <message>
        <source>Dealer has BlackJack!!, Player Wins Insurance Bet!!</source>
        <translation>Der Croupier hat Black Jack!!, der Spieler gewinnt die Versicherung!!</translation>
    </message>
    <message>
        <source>Dealer does not have BlackJack!!, Player Loses Insurance Bet!!</source>
        <translation>Der Croupier hat keinen Black Jack!!, der Spieler verliert die Versicherung!!</translation>
    </message>
    <message>
        <source>Hand%1 has 21!!</source>
        <translation>Hand%1 hat 21!!</translation>
    </message>
    <message>
        <source>Hand%1, You Busted!</source>
        <translation>Hand%1, Sie haben sich überkauft!</translation>
    </message>
    <message>
        <source>Dealer has 21!</source>
        <translation>Der Croupier hat 21!</translation>
    </message>
    <message>
        <source>Dealer Stands</source>
        <translation>Der Croupier bleibt stehen</translation>
    </message>
    <message>
        <source>Dealer Busts</source>
        <translation>Der Croupier hat sich überkauft</translation>
    </message>
    <message>
        <source>Hand%1 Loses</source>
        <translation>Hand%1 verliert</translation>
    </message>
    <message>
        <source>Hand%1 Push</source>
        <translation>Hand%1: Gleichstand</translation>
    </message>
    <message>
        <source>Hand %1 Wins with 21!</source>
        <translation>Hand %1 gewinnt mit 21!</translation>
    </message>
    <message>
        <source>Hand %1 Wins!</source>
        <translation>Hand %1 gewinnt!</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s spoken name: %1 is its rank (&quot;Ace&quot;, &quot;10&quot;), %2 its suit (&quot;Spades&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>ChipRack</name>
    <message numerus="yes">
        <source>White chip, %1 dollars</source>
        <translation>
            <numerusform>Weißer Jeton, %1 Dollar</numerusform>
            <numerusform>Weißer Jeton, %1 Dollar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Red chip, %1 dollars</source>
        <translation>
            <numerusform>Roter Jeton, %1 Dollar</numerusform>
            <numerusform>Roter Jeton, %1 Dollar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blue chip, %1 dollars</source>
        <translation>
            <numerusform>Blauer Jeton, %1 Dollar</numerusform>
            <numerusform>Blauer Jeton, %1 Dollar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>jackvale: %1; a later start will open a second copy</source>
        <translation>jackvale: %1; ein späterer Start öffnet eine zweite Kopie</translation>
    </message>
    <message>
        <source>jackvale: %1 (jackvale --help lists the options)
</source>
        <translation>jackvale: %1 (jackvale --help listet die Optionen auf)
</translation>
    </message>
    <message>
        <source>A single-player casino: a slot machine, American roulette, baccarat, blackjack and draw poker sharing one bankroll.</source>
        <translation>Ein Casino für einen Spieler: ein Spielautomat, amerikanisches Roulette, Baccarat, Black Jack und Draw Poker mit einem gemeinsamen Kapital.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet sich.</translation>
    </message>
    <message>
        <source>Opens a table at once: slots, roulette, baccarat, blackjack or poker (or form10, form50, form40, form1, form30).</source>
        <translation>Öffnet sofort einen Tisch: slots, roulette, baccarat, blackjack oder poker (oder form10, form50, form40, form1, form30).</translation>
    </message>
    <message>
        <source>Reads and writes the settings, pictures, cues, help file and history in DIR instead of the installed and the player&apos;s folders.</source>
        <translation>Liest und schreibt Einstellungen, Bilder, Klänge, Hilfedatei und Verlauf in DIR statt in den installierten Ordnern und denen des Spielers.</translation>
    </message>
    <message>
        <source>The same as --data-dir with the current folder.</source>
        <translation>Dasselbe wie --data-dir mit dem aktuellen Ordner.</translation>
    </message>
    <message>
        <source>The same as --table: form10, form50, form40, form1 or form30.</source>
        <translation>Dasselbe wie --table: form10, form50, form40, form1 oder form30.</translation>
    </message>
    <message>
        <source>Usage: jackvale [options] [table]</source>
        <translation>Aufruf: jackvale [Optionen] [Tisch]</translation>
    </message>
    <message>
        <source>one table at a time, not &quot;%1&quot;</source>
        <translation>ein Tisch auf einmal, nicht „%1“</translation>
    </message>
    <message>
        <source>a table named twice</source>
        <translation>ein Tisch zweimal genannt</translation>
    </message>
    <message>
        <source>one table at a time</source>
        <translation>ein Tisch auf einmal</translation>
    </message>
    <message>
        <source>no table is called &quot;%1&quot;</source>
        <translation>kein Tisch heißt „%1“</translation>
    </message>
    <message>
        <source>--data-dir and --portable both name the data folder</source>
        <translation>--data-dir und --portable nennen beide den Datenordner</translation>
    </message>
    <message>
        <source>one data folder at a time</source>
        <translation>ein Datenordner auf einmal</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; is no folder</source>
        <translation>der Datenordner „%1“ ist kein Ordner</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>the file %1 is a link to %2, which does not exist; it was left as it is</source>
        <translation>die Datei %1 ist eine Verknüpfung auf %2, das es nicht gibt; sie blieb, wie sie ist</translation>
    </message>
    <message>
        <source>the file %1 is a link to %2, which is not an ordinary file; it was left as it is</source>
        <translation>die Datei %1 ist eine Verknüpfung auf %2, das keine gewöhnliche Datei ist; sie blieb, wie sie ist</translation>
    </message>
    <message>
        <source>the file %1 is not an ordinary file; it was left as it is</source>
        <translation>die Datei %1 ist keine gewöhnliche Datei; sie blieb, wie sie ist</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot encode the picture %1</source>
        <translation>das Bild %1 kann nicht kodiert werden</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&lt;h2&gt;Jackvale Help&lt;/h2&gt;&lt;p&gt;The help file %1 could not be found.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Jackvale-Hilfe&lt;/h2&gt;&lt;p&gt;Die Hilfedatei %1 wurde nicht gefunden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Jackvale Help</source>
        <translation>Jackvale-Hilfe</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>Qts SQLite-Treiber ist nicht installiert</translation>
    </message>
    <message>
        <source>the file comes from a later version of the program</source>
        <translation>die Datei stammt von einer neueren Version des Programms</translation>
    </message>
    <message>
        <source>the file&apos;s tables are not as expected</source>
        <translation>die Tabellen der Datei sind nicht wie erwartet</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>der Verlauf ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>der Verlauf konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>is being recorded</source>
        <translation>wird aufgezeichnet</translation>
    </message>
    <message>
        <source>could not be opened</source>
        <translation>konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>is in use by another running copy of Jackvale</source>
        <translation>wird von einer anderen laufenden Kopie von Jackvale benutzt</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <translation>konnte nicht geschrieben werden: der Datenträger ist voll</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>is another program&apos;s database, not a history of Jackvale</source>
        <translation>ist die Datenbank eines anderen Programms, kein Verlauf von Jackvale</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>&amp;Warn before a costly play</source>
        <translation>&amp;Vor einem teuren Spielzug warnen</translation>
    </message>
    <message>
        <source>Warn &amp;above</source>
        <translation>Warnen a&amp;b</translation>
    </message>
    <message>
        <source>Warn above, cents per dollar</source>
        <translation>Warnen ab, Cent pro Dollar</translation>
    </message>
    <message>
        <source>cents per dollar</source>
        <translation>Cent pro Dollar</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Royal Straight Flush!!!</source>
        <translation>Royal Flush!!!</translation>
    </message>
    <message>
        <source>Straight Flush!!</source>
        <translation>Straight Flush!!</translation>
    </message>
    <message>
        <source>Four %1!</source>
        <extracomment>%1 is the rank&apos;s plural (&quot;Aces&quot;).</extracomment>
        <translation>Vierling: %1!</translation>
    </message>
    <message>
        <source>Full House!</source>
        <translation>Full House!</translation>
    </message>
    <message>
        <source>Flush of %1.</source>
        <extracomment>%1 is the suit&apos;s plural (&quot;Hearts&quot;).</extracomment>
        <translation>Flush in %1.</translation>
    </message>
    <message>
        <source>Straight.</source>
        <translation>Straße.</translation>
    </message>
    <message>
        <source>Three %1!</source>
        <extracomment>%1 is the rank&apos;s plural (&quot;Aces&quot;).</extracomment>
        <translation>Drilling: %1!</translation>
    </message>
    <message>
        <source>Two Pair.</source>
        <translation>Zwei Paare.</translation>
    </message>
    <message>
        <source>Pair of %1.</source>
        <extracomment>%1 is the rank&apos;s plural (&quot;Kings&quot;).</extracomment>
        <translation>Paar: %1.</translation>
    </message>
    <message>
        <source>Not a Winning Hand</source>
        <translation>Keine Gewinnhand</translation>
    </message>
    <message numerus="yes">
        <source>%1 You Win%2 Dollars!</source>
        <extracomment>%1 is the hand (&quot;Full House!&quot;), %2 the win with its leading blank (&quot; 200&quot;).</extracomment>
        <translation>
            <numerusform>%1 Sie gewinnen%2 Dollar!</numerusform>
            <numerusform>%1 Sie gewinnen%2 Dollar!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PokerRank</name>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweien</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreien</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfen</translation>
    </message>
    <message>
        <source>Sixs</source>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Siebenen</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
</context>
<context>
    <name>PokerSuit</name>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
</context>
<context>
    <name>RouletteBet</name>
    <message>
        <source>1st 12</source>
        <translation>1. Dutzend</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2. Dutzend</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3. Dutzend</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Manque</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Five Number</source>
        <translation>Fünferwette</translation>
    </message>
    <message>
        <source>Straight %1</source>
        <translation>Plein %1</translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation>Cheval %1</translation>
    </message>
    <message>
        <source>Corner %1</source>
        <translation>Carré %1</translation>
    </message>
    <message>
        <source>Six Line %1</source>
        <translation>Sixain %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolonne %1</translation>
    </message>
    <message>
        <source>Street %1</source>
        <translation>Transversale %1</translation>
    </message>
</context>
<context>
    <name>RouletteNumber</name>
    <message>
        <source>%1 red</source>
        <translation>%1 rot</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 schwarz</translation>
    </message>
    <message>
        <source>%1 green</source>
        <translation>%1 grün</translation>
    </message>
</context>
<context>
    <name>RouletteSettlement</name>
    <message>
        <source>%1, not a Winner.</source>
        <extracomment>%1 is the number with its leading blank (&quot; 17&quot;).</extracomment>
        <translation>%1, kein Gewinn.</translation>
    </message>
    <message numerus="yes">
        <source>%1, a Winner! You Win%2 Dollars!</source>
        <extracomment>%1 is the number, %2 the win, each with its leading blank (&quot; 17&quot;, &quot; 360&quot;).</extracomment>
        <translation>
            <numerusform>%1, gewonnen! Sie gewinnen%2 Dollar!</numerusform>
            <numerusform>%1, gewonnen! Sie gewinnen%2 Dollar!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoundResult</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Banker</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Egalité</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Gleichstand</translation>
    </message>
    <message>
        <source>Lose</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Royal Straight Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Vierling: Asse</translation>
    </message>
    <message>
        <source>Four Twos</source>
        <translation>Vierling: Zweien</translation>
    </message>
    <message>
        <source>Four Threes</source>
        <translation>Vierling: Dreien</translation>
    </message>
    <message>
        <source>Four Fours</source>
        <translation>Vierling: Vieren</translation>
    </message>
    <message>
        <source>Four Fives</source>
        <translation>Vierling: Fünfen</translation>
    </message>
    <message>
        <source>Four Sixs</source>
        <translation>Vierling: Sechsen</translation>
    </message>
    <message>
        <source>Four Sevens</source>
        <translation>Vierling: Siebenen</translation>
    </message>
    <message>
        <source>Four Eights</source>
        <translation>Vierling: Achten</translation>
    </message>
    <message>
        <source>Four Nines</source>
        <translation>Vierling: Neunen</translation>
    </message>
    <message>
        <source>Four Tens</source>
        <translation>Vierling: Zehnen</translation>
    </message>
    <message>
        <source>Four Jacks</source>
        <translation>Vierling: Buben</translation>
    </message>
    <message>
        <source>Four Queens</source>
        <translation>Vierling: Damen</translation>
    </message>
    <message>
        <source>Four Kings</source>
        <translation>Vierling: Könige</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush of Clubs</source>
        <translation>Flush in Kreuz</translation>
    </message>
    <message>
        <source>Flush of Diamonds</source>
        <translation>Flush in Karo</translation>
    </message>
    <message>
        <source>Flush of Hearts</source>
        <translation>Flush in Herz</translation>
    </message>
    <message>
        <source>Flush of Spades</source>
        <translation>Flush in Pik</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three Aces</source>
        <translation>Drilling: Asse</translation>
    </message>
    <message>
        <source>Three Twos</source>
        <translation>Drilling: Zweien</translation>
    </message>
    <message>
        <source>Three Threes</source>
        <translation>Drilling: Dreien</translation>
    </message>
    <message>
        <source>Three Fours</source>
        <translation>Drilling: Vieren</translation>
    </message>
    <message>
        <source>Three Fives</source>
        <translation>Drilling: Fünfen</translation>
    </message>
    <message>
        <source>Three Sixs</source>
        <translation>Drilling: Sechsen</translation>
    </message>
    <message>
        <source>Three Sevens</source>
        <translation>Drilling: Siebenen</translation>
    </message>
    <message>
        <source>Three Eights</source>
        <translation>Drilling: Achten</translation>
    </message>
    <message>
        <source>Three Nines</source>
        <translation>Drilling: Neunen</translation>
    </message>
    <message>
        <source>Three Tens</source>
        <translation>Drilling: Zehnen</translation>
    </message>
    <message>
        <source>Three Jacks</source>
        <translation>Drilling: Buben</translation>
    </message>
    <message>
        <source>Three Queens</source>
        <translation>Drilling: Damen</translation>
    </message>
    <message>
        <source>Three Kings</source>
        <translation>Drilling: Könige</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Pair of Jacks</source>
        <translation>Paar: Buben</translation>
    </message>
    <message>
        <source>Pair of Queens</source>
        <translation>Paar: Damen</translation>
    </message>
    <message>
        <source>Pair of Kings</source>
        <translation>Paar: Könige</translation>
    </message>
    <message>
        <source>Pair of Aces</source>
        <translation>Paar: Asse</translation>
    </message>
    <message>
        <source>Not a Winning Hand</source>
        <translation>Keine Gewinnhand</translation>
    </message>
    <message>
        <source>Three Bars</source>
        <translation>Drei Bars</translation>
    </message>
    <message>
        <source>Three Bells</source>
        <translation>Drei Glocken</translation>
    </message>
    <message>
        <source>Two Bells and a Bar</source>
        <translation>Zwei Glocken und ein Bar</translation>
    </message>
    <message>
        <source>Three Plums</source>
        <translation>Drei Pflaumen</translation>
    </message>
    <message>
        <source>Two Plums and a Bar</source>
        <translation>Zwei Pflaumen und ein Bar</translation>
    </message>
    <message>
        <source>Three Oranges</source>
        <translation>Drei Orangen</translation>
    </message>
    <message>
        <source>Two Oranges and a Bar</source>
        <translation>Zwei Orangen und ein Bar</translation>
    </message>
    <message>
        <source>Two Cherries and a Lemon.</source>
        <translation>Zwei Kirschen und eine Zitrone.</translation>
    </message>
    <message>
        <source>Two Cherries and a Bell.</source>
        <translation>Zwei Kirschen und eine Glocke.</translation>
    </message>
    <message>
        <source>Two Cherries.</source>
        <translation>Zwei Kirschen.</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>line 1 (the start table) is missing</source>
        <translation>Zeile 1 (der Starttisch) fehlt</translation>
    </message>
    <message>
        <source>line %1 (%2) is missing</source>
        <translation>Zeile %1 (%2) fehlt</translation>
    </message>
    <message>
        <source>line %1 (%2) holds no value in %3 to %4</source>
        <translation>Zeile %1 (%2) enthält keinen Wert von %3 bis %4</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the running copy of Jackvale does not answer</source>
        <translation>die laufende Kopie von Jackvale antwortet nicht</translation>
    </message>
    <message>
        <source>the lock %1 could not be taken</source>
        <translation>die Sperre %1 konnte nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>SlotOutcome</name>
    <message>
        <source>Three Bars!</source>
        <translation>Drei Bars!</translation>
    </message>
    <message>
        <source>Three Bells!</source>
        <translation>Drei Glocken!</translation>
    </message>
    <message>
        <source>Two Bells and a Bar!</source>
        <translation>Zwei Glocken und ein Bar!</translation>
    </message>
    <message>
        <source>Three Plums!</source>
        <translation>Drei Pflaumen!</translation>
    </message>
    <message>
        <source>Two Plums and a Bar!</source>
        <translation>Zwei Pflaumen und ein Bar!</translation>
    </message>
    <message>
        <source>Three Oranges!</source>
        <translation>Drei Orangen!</translation>
    </message>
    <message>
        <source>Two Oranges and a Bar!</source>
        <translation>Zwei Orangen und ein Bar!</translation>
    </message>
    <message>
        <source>Two Cherries and a Lemon.</source>
        <translation>Zwei Kirschen und eine Zitrone.</translation>
    </message>
    <message>
        <source>Two Cherries and a Bell.</source>
        <translation>Zwei Kirschen und eine Glocke.</translation>
    </message>
    <message>
        <source>Two Cherries.</source>
        <translation>Zwei Kirschen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 You Win%2 Dollars!</source>
        <extracomment>%1 is the winning row (&quot;Three Bars!&quot;), %2 the win with its leading blank (&quot; 500&quot;).</extracomment>
        <translation>
            <numerusform>%1 Sie gewinnen%2 Dollar!</numerusform>
            <numerusform>%1 Sie gewinnen%2 Dollar!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotSymbol</name>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Kirschen</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file %1 could not be opened: %2.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The welcome picture %1 could not be read as a picture.</source>
        <translation>Das Begrüßungsbild %1 konnte nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>The welcome picture %1 was not found.</source>
        <translation>Das Begrüßungsbild %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The settings file %1 names no table to open: &quot;%2&quot;.</source>
        <translation>Die Einstellungsdatei %1 nennt keinen Tisch zum Öffnen: „%2“.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>StrategyChart</name>
    <message>
        <source>Strategy for Hitting or Standing on Hard Hands</source>
        <translation>Strategie für Karte oder Stehen bei harten Händen</translation>
    </message>
    <message>
        <source>Strategy for Hitting or Standing on Soft Hands</source>
        <translation>Strategie für Karte oder Stehen bei weichen Händen</translation>
    </message>
    <message>
        <source>Strategy for Splitting Pairs</source>
        <translation>Strategie für das Teilen von Paaren</translation>
    </message>
    <message>
        <source>Strategy for Doubling Down on Hard Hands</source>
        <translation>Strategie für das Verdoppeln bei harten Händen</translation>
    </message>
    <message>
        <source>Strategy for Doubling Down on Soft Hands</source>
        <translation>Strategie für das Verdoppeln bei weichen Händen</translation>
    </message>
    <message>
        <source>P / D</source>
        <translation>S / C</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>VD</translation>
    </message>
</context>
<context>
    <name>TableFrame</name>
    <message>
        <source>The table size could not be kept: %1.</source>
        <translation>Die Tischgröße konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>TableIdentity</name>
    <message>
        <source>Black&amp;Jack</source>
        <translation>Black&amp;Jack</translation>
    </message>
    <message>
        <source>poker machine</source>
        <translation>Pokerautomat</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Spielautomat</translation>
    </message>
    <message>
        <source>&amp;Slots</source>
        <translation>&amp;Spielautomat</translation>
    </message>
    <message>
        <source>slot machine</source>
        <translation>Spielautomat</translation>
    </message>
    <message>
        <source>Roulette</source>
        <translation>Roulette</translation>
    </message>
    <message>
        <source>&amp;Roulette</source>
        <translation>&amp;Roulette</translation>
    </message>
    <message>
        <source>roulette table</source>
        <translation>Roulettetisch</translation>
    </message>
    <message>
        <source>Baccarat</source>
        <translation>Baccarat</translation>
    </message>
    <message>
        <source>&amp;Baccarat</source>
        <translation>&amp;Baccarat</translation>
    </message>
    <message>
        <source>baccarat table</source>
        <translation>Baccarattisch</translation>
    </message>
    <message>
        <source>BlackJack</source>
        <translation>Black Jack</translation>
    </message>
    <message>
        <source>Black&amp;jack</source>
        <translation>Black&amp;jack</translation>
    </message>
    <message>
        <source>blackjack table</source>
        <translation>Black-Jack-Tisch</translation>
    </message>
    <message>
        <source>Draw Poker</source>
        <translation>Draw Poker</translation>
    </message>
    <message>
        <source>&amp;Poker</source>
        <translation>&amp;Poker</translation>
    </message>
    <message>
        <source>draw poker machine</source>
        <translation>Draw-Poker-Automat</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;About Jackvale </source>
        <translation>Ü&amp;ber Jackvale </translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Spie&amp;len</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Game Options</source>
        <translation>&amp;Spieloptionen</translation>
    </message>
    <message>
        <source>&amp;Control Panel</source>
        <translation>&amp;Bedienfeld</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>Card&amp;backs</source>
        <translation>&amp;Kartenrücken</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>1&amp;50 %</source>
        <translation>1&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>The table size can be changed between games.</source>
        <translation>Die Tischgröße lässt sich zwischen zwei Spielen ändern.</translation>
    </message>
    <message>
        <source>The table size could not be kept: %1.</source>
        <translation>Die Tischgröße konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The %1 is not open yet.</source>
        <translation>Der %1 ist noch nicht geöffnet.</translation>
    </message>
    <message>
        <source>&amp;About Jackvale</source>
        <translation>Ü&amp;ber Jackvale</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>TypedWager</name>
    <message>
        <source>Enter your wager on the PLAYER in dollars.</source>
        <translation>Geben Sie Ihren Einsatz auf den SPIELER in Dollar ein.</translation>
    </message>
    <message>
        <source>Enter your wager on the BANKER in dollars.</source>
        <translation>Geben Sie Ihren Einsatz auf die BANK in Dollar ein.</translation>
    </message>
    <message>
        <source>Enter your wager on a TIE in dollars.</source>
        <translation>Geben Sie Ihren Einsatz auf EGALITÉ in Dollar ein.</translation>
    </message>
    <message>
        <source>Enter your wager in dollars.</source>
        <translation>Geben Sie Ihren Einsatz in Dollar ein.</translation>
    </message>
    <message>
        <source>No Wager Placed!</source>
        <translation>Kein Einsatz gesetzt!</translation>
    </message>
    <message>
        <source>A wager cannot be negative.</source>
        <translation>Ein Einsatz kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>That wager is too large. The largest wager is %1 dollars.</source>
        <translation>Dieser Einsatz ist zu hoch. Der höchste Einsatz beträgt %1 Dollar.</translation>
    </message>
    <message>
        <source>Enter your wager in dollars.You may also place a bet by &apos;DRAGGING&apos; a TOP CHIP into%1 &apos;DOUBLE CLICKING&apos; a TOP CHIP. <byte value="xd"/>
White = 10; Red = 25; Blue = 50</source>
        <extracomment>%1 names the wager area and ends with the word before the second way (&quot; the SLOT or&quot;).</extracomment>
        <translation>Geben Sie Ihren Einsatz in Dollar ein.Sie können auch setzen, indem Sie einen OBEREN JETON in%1 einen OBEREN JETON &apos;DOPPELT ANKLICKEN&apos;. <byte value="xd"/>
Weiß = 10; Rot = 25; Blau = 50</translation>
    </message>
    <message>
        <source>%1 You may also place a bet by &apos;DRAGGING&apos; a TOP CHIP into the WAGER AREA or &apos;DOUBLE CLICKING&apos; a TOP CHIP.<byte value="xd"/>
 White = 10; Red = 25; Blue = 50</source>
        <extracomment>%1 is the prompt&apos;s first sentence (&quot;Enter your wager in dollars.&quot;).</extracomment>
        <translation>%1 Sie können auch setzen, indem Sie einen OBEREN JETON in das EINSATZFELD &apos;ZIEHEN&apos; oder einen OBEREN JETON &apos;DOPPELT ANKLICKEN&apos;.<byte value="xd"/>
 Weiß = 10; Rot = 25; Blau = 50</translation>
    </message>
</context>
<context>
    <name>WagerArea</name>
    <message>
        <source>%1, no wager</source>
        <translation>%1, kein Einsatz</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <translation>
            <numerusform>%1, %2 Dollar</numerusform>
            <numerusform>%1, %2 Dollar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jkv</name>
    <message>
        <source>no money</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>less than a cent</source>
        <translation>weniger als einen Cent</translation>
    </message>
    <message>
        <source>$%1.%2</source>
        <translation>%1,%2 $</translation>
    </message>
    <message>
        <source>breaks even</source>
        <translation>gleicht aus</translation>
    </message>
    <message>
        <source>wins %1 per dollar</source>
        <translation>gewinnt %1 pro Dollar</translation>
    </message>
    <message>
        <source>loses %1 per dollar</source>
        <translation>verliert %1 pro Dollar</translation>
    </message>
    <message>
        <source>returns %1 per dollar</source>
        <translation>bringt %1 pro Dollar zurück</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (am besten)</translation>
    </message>
    <message>
        <source>Pays %1; on average it returns %2 per dollar wagered.</source>
        <translation>Zahlt %1; im Mittel bringt er %2 pro gesetztem Dollar zurück.</translation>
    </message>
</context>
<context>
    <name>jkv::CardFelt</name>
    <message>
        <source>Shoe</source>
        <translation>Kartenschlitten</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Verdeckte Karte</translation>
    </message>
</context>
<context>
    <name>jkv::Cardbacks</name>
    <message>
        <source>Jackvale Cardbacks</source>
        <translation>Jackvale-Kartenrücken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Card back %1, selected</source>
        <translation>Kartenrücken %1, ausgewählt</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Kartenrücken %1</translation>
    </message>
    <message>
        <source>The card back could not be saved (%1). The card back and the shoe stay as they were.</source>
        <translation>Der Kartenrücken konnte nicht gespeichert werden (%1). Kartenrücken und Kartenschlitten bleiben, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>jkv::ChipStack</name>
    <message numerus="yes">
        <source>White chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>Weiße Jetons, %1 Dollar, noch %n</numerusform>
            <numerusform>Weiße Jetons, %1 Dollar, noch %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Red chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>Rote Jetons, %1 Dollar, noch %n</numerusform>
            <numerusform>Rote Jetons, %1 Dollar, noch %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blue chips, %1 dollars, %n left</source>
        <translation>
            <numerusform>Blaue Jetons, %1 Dollar, noch %n</numerusform>
            <numerusform>Blaue Jetons, %1 Dollar, noch %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>jkv::ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
</context>
<context>
    <name>jkv::OptionsDialog</name>
    <message>
        <source>Jackvale Game Options</source>
        <translation>Jackvale-Spieloptionen</translation>
    </message>
    <message>
        <source>Automatic Betting</source>
        <translation>Automatisch setzen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Automatic wager in dollars</source>
        <translation>Automatischer Einsatz in Dollar</translation>
    </message>
    <message>
        <source>Auto Deal</source>
        <translation>Auto-Geben</translation>
    </message>
    <message>
        <source>Bet On Player</source>
        <translation>Auf Spieler</translation>
    </message>
    <message>
        <source>Bet On Banker</source>
        <translation>Auf Bank</translation>
    </message>
    <message>
        <source>Bet On Tie</source>
        <translation>Auf Egalité</translation>
    </message>
    <message>
        <source>Card Scoring</source>
        <translation>Punkte zeigen</translation>
    </message>
    <message>
        <source>Poker Draw/Hold Buttons</source>
        <translation>Poker-Tasten Ziehen/Halten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sound Card Options</source>
        <translation>Soundkarten-Optionen</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>jkv::TableWindow</name>
    <message>
        <source>Tab and Shift+Tab move round the controls; Enter or Space presses the one in the frame. Esc leaves the controls; then Space minimises the window.</source>
        <translation>Tab und Umschalt+Tab wandern durch die Bedienelemente; Eingabe oder Leertaste drückt das umrahmte. Esc verlässt die Bedienelemente; dann minimiert die Leertaste das Fenster.</translation>
    </message>
    <message>
        <source>C&amp;lear Wager</source>
        <translation>Einsatz &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Repeat Wager</source>
        <translation>Einsatz &amp;wiederholen</translation>
    </message>
    <message>
        <source>The language could not be kept: %1.</source>
        <translation>Die Sprache konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>jkv::WelcomeWindow</name>
    <message>
        <source>Welcome to Jackvale</source>
        <translation>Willkommen bei Jackvale</translation>
    </message>
    <message>
        <source>the Casino Game for Windows!</source>
        <translation>dem Casinospiel für Windows!</translation>
    </message>
    <message>
        <source>Welcome picture</source>
        <translation>Begrüßungsbild</translation>
    </message>
</context>
<context>
    <name>jkv::baccarat::BaccaratRulesChart</name>
    <message>
        <source>Each bet returns on average (stake included):
PLAYER %1    BANKER %2    TIE %3
A tie loses the PLAYER and BANKER bets.</source>
        <translation>Jeder Einsatz bringt im Mittel (mit dem Einsatz):
SPIELER %1    BANK %2    EGALITÉ %3
Bei Egalité verlieren die Einsätze auf SPIELER und BANK.</translation>
    </message>
    <message>
        <source>Baccaract Rules</source>
        <translation>Baccarat-Regeln</translation>
    </message>
    <message>
        <source>Baccarat rules chart</source>
        <translation>Tafel der Baccarat-Regeln</translation>
    </message>
</context>
<context>
    <name>jkv::baccarat::BaccaratWindow</name>
    <message>
        <source>Player wager</source>
        <translation>Einsatz Spieler</translation>
    </message>
    <message>
        <source>Banker wager</source>
        <translation>Einsatz Bank</translation>
    </message>
    <message>
        <source>Tie wager</source>
        <translation>Einsatz Egalité</translation>
    </message>
    <message>
        <source>Baccarat table</source>
        <translation>Baccarattisch</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Bet = </source>
        <translation>Einsatz = </translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Bet &amp;Player</source>
        <translation>Auf &amp;Spieler</translation>
    </message>
    <message>
        <source>Bet &amp;Banker</source>
        <translation>Auf &amp;Bank</translation>
    </message>
    <message>
        <source>Bet &amp;Tie</source>
        <translation>Auf &amp;Egalité</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>&amp;Banker</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>&amp;Tie</source>
        <translation>&amp;Egalité</translation>
    </message>
    <message>
        <source>Player Rules</source>
        <translation>Regeln des Spielers</translation>
    </message>
    <message>
        <source>Banker Rules (Player Stood)</source>
        <translation>Regeln der Bank (Spieler blieb stehen)</translation>
    </message>
    <message>
        <source>Banker Rules(Player Drew)</source>
        <translation>Regeln der Bank (Spieler zog)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Banker count, %1</source>
        <translation>Punkte Bank, %1</translation>
    </message>
    <message>
        <source>Player count, %1</source>
        <translation>Punkte Spieler, %1</translation>
    </message>
    <message>
        <source>Banker count</source>
        <translation>Punkte Bank</translation>
    </message>
    <message>
        <source>Player count</source>
        <translation>Punkte Spieler</translation>
    </message>
    <message>
        <source>Banker</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Banker, %1</source>
        <translation>Bank, %1</translation>
    </message>
    <message>
        <source>Player, %1</source>
        <translation>Spieler, %1</translation>
    </message>
</context>
<context>
    <name>jkv::blackjack</name>
    <message>
        <source>soft %1</source>
        <translation>weich %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Take insurance. Declining it costs %1 more per dollar.</source>
        <translation>Versicherung nehmen. Sie abzulehnen kostet %1 mehr pro Dollar.</translation>
    </message>
    <message>
        <source>Decline insurance. Taking it costs %1 more per dollar.</source>
        <translation>Versicherung ablehnen. Sie zu nehmen kostet %1 mehr pro Dollar.</translation>
    </message>
    <message>
        <source>Take insurance: %1</source>
        <translation>Versicherung nehmen: %1</translation>
    </message>
    <message>
        <source>Decline insurance: %1</source>
        <translation>Versicherung ablehnen: %1</translation>
    </message>
</context>
<context>
    <name>jkv::blackjack::ActionHint</name>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Hinweis</translation>
    </message>
</context>
<context>
    <name>jkv::blackjack::BlackjackWindow</name>
    <message>
        <source>BlackJack    Hand-One</source>
        <translation>Black Jack    Hand eins</translation>
    </message>
    <message>
        <source>BlackJack    Hand-Two</source>
        <translation>Black Jack    Hand zwei</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Control Panel</source>
        <translation>&lt;&lt;&lt; Bedienfeld</translation>
    </message>
    <message>
        <source>Control Panel &gt;&gt;&gt;</source>
        <translation>Bedienfeld &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Hand one wager</source>
        <translation>Einsatz Hand eins</translation>
    </message>
    <message>
        <source>Hand two wager</source>
        <translation>Einsatz Hand zwei</translation>
    </message>
    <message>
        <source>Bet = </source>
        <translation>Einsatz = </translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>Steh&amp;en</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>D&amp;ouble Down</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>Hit or Stand - Hard Hands</source>
        <translation>Karte oder Stehen – harte Hände</translation>
    </message>
    <message>
        <source>Hit/Stand Soft</source>
        <translation>Karte/Stehen weich</translation>
    </message>
    <message>
        <source>Splitting Pairs</source>
        <translation>Paare teilen</translation>
    </message>
    <message>
        <source>Double Down Hard</source>
        <translation>Verdoppeln hart</translation>
    </message>
    <message>
        <source>Double Down Soft</source>
        <translation>Verdoppeln weich</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Dealer score</source>
        <translation>Punkte Croupier</translation>
    </message>
    <message>
        <source>Hand one score</source>
        <translation>Punkte Hand eins</translation>
    </message>
    <message>
        <source>Hand two score</source>
        <translation>Punkte Hand zwei</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the two totals of a soft hand, as in &quot;7 or 17&quot;.</extracomment>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1, none</source>
        <translation>%1, keine</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>Keine Versicherung</translation>
    </message>
    <message>
        <source>Insurance =%1</source>
        <extracomment>%1 is the amount with its leading blank.</extracomment>
        <translation>Versicherung =%1</translation>
    </message>
    <message numerus="yes">
        <source>Insurance, %1 dollars</source>
        <translation>
            <numerusform>Versicherung, %1 Dollar</numerusform>
            <numerusform>Versicherung, %1 Dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>Blackjack felt</source>
        <translation>Black-Jack-Tisch</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Croupier</translation>
    </message>
    <message>
        <source>Hand one</source>
        <translation>Hand eins</translation>
    </message>
    <message>
        <source>Hand two</source>
        <translation>Hand zwei</translation>
    </message>
    <message>
        <source>Dealer, %1</source>
        <translation>Croupier, %1</translation>
    </message>
    <message>
        <source>Hand one, %1</source>
        <translation>Hand eins, %1</translation>
    </message>
    <message>
        <source>Hand two, %1</source>
        <translation>Hand zwei, %1</translation>
    </message>
</context>
<context>
    <name>jkv::blackjack::StrategyChart</name>
    <message>
        <source>Blackjack Strategy Grid</source>
        <translation>Black-Jack-Strategietafel</translation>
    </message>
</context>
<context>
    <name>jkv::history::Recorder</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Bringing the history of rounds up to date...</source>
        <translation>Der Verlauf der Runden wird aktualisiert...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The history file and what is wrong with it, as in &quot;FILE is damaged&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The history of rounds is being brought up to date; this run&apos;s rounds go into it when that is done.</source>
        <translation>Der Verlauf der Runden wird aktualisiert; die Runden dieses Laufs kommen hinein, sobald das geschehen ist.</translation>
    </message>
    <message>
        <source>Rounds are kept for this run only: the history %1.</source>
        <translation>Die Runden werden nur für diesen Lauf behalten: der Verlauf %1.</translation>
    </message>
    <message>
        <source>Rounds are recorded in %1.</source>
        <translation>Die Runden werden in %1 aufgezeichnet.</translation>
    </message>
    <message>
        <source>Rounds are not being recorded: the history %1 %2.</source>
        <extracomment>%1 is the history file, %2 what is wrong with it (&quot;is damaged&quot;).</extracomment>
        <translation>Die Runden werden nicht aufgezeichnet: der Verlauf %1 %2.</translation>
    </message>
    <message>
        <source>The history of rounds %1 %2.

It is left as it is. Play goes on, and this run&apos;s rounds are kept in memory only.</source>
        <extracomment>%1 is the history file, %2 what is wrong with it (&quot;is damaged&quot;).</extracomment>
        <translation>Der Verlauf der Runden %1 %2.

Er bleibt, wie er ist. Das Spiel geht weiter, und die Runden dieses Laufs werden nur im Speicher behalten.</translation>
    </message>
    <message>
        <source>The history of rounds %1 %2.

Play goes on, but rounds are not recorded until Jackvale is started again.</source>
        <translation>Der Verlauf der Runden %1 %2.

Das Spiel geht weiter, aber die Runden werden erst nach einem Neustart von Jackvale wieder aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>jkv::history::StatisticsWindow</name>
    <message>
        <source>Slots</source>
        <translation>Spielautomat</translation>
    </message>
    <message>
        <source>Roulette</source>
        <translation>Roulette</translation>
    </message>
    <message>
        <source>Baccarat</source>
        <translation>Baccarat</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <translation>Black Jack</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message>
        <source>Rounds shown</source>
        <translation>Gezeigte Runden</translation>
    </message>
    <message>
        <source>Totals per table</source>
        <translation>Summen je Tisch</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Wagered</source>
        <translation>Gesetzt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rückfluss</translation>
    </message>
    <message>
        <source>Biggest win</source>
        <translation>Höchster Gewinn</translation>
    </message>
    <message>
        <source>Winning streak</source>
        <translation>Gewinnserie</translation>
    </message>
    <message>
        <source>Losing streak</source>
        <translation>Verlustserie</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Bankroll over the rounds</source>
        <translation>Kapital über die Runden</translation>
    </message>
    <message>
        <source>Table whose results are shown</source>
        <translation>Tisch, dessen Ergebnisse gezeigt werden</translation>
    </message>
    <message>
        <source>Spread of results</source>
        <translation>Verteilung der Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Clear History...</source>
        <translation>Verlauf &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>All tables</source>
        <translation>Alle Tische</translation>
    </message>
    <message>
        <source>Bankroll this session</source>
        <translation>Kapital in dieser Sitzung</translation>
    </message>
    <message>
        <source>Bankroll, all time</source>
        <translation>Kapital, gesamte Zeit</translation>
    </message>
    <message>
        <source>Results at %1</source>
        <translation>Ergebnisse: %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every table? This cannot be undone.</source>
        <translation>Den Verlauf aller Runden an allen Tischen löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2.</source>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>The player&apos;s decisions per table</source>
        <translation>Die Entscheidungen des Spielers je Tisch</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Not the best</source>
        <translation>Nicht optimal</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Share of the loss</source>
        <translation>Anteil am Verlust</translation>
    </message>
    <message>
        <source>A play is not the best when another was expected to return more; its cost is the difference. The share of the loss is that cost as a part of what the tables kept (wagered less won); &quot;nothing lost&quot; when they kept nothing.</source>
        <translation>Ein Spielzug ist nicht optimal, wenn ein anderer im Mittel mehr zurückgebracht hätte; seine Kosten sind der Unterschied. Der Anteil am Verlust setzt diese Kosten ins Verhältnis zu dem, was die Tische behalten haben (Gesetzt weniger Gewonnen); „nichts verloren“, wenn sie nichts behalten haben.</translation>
    </message>
    <message>
        <source>Cost of the player&apos;s decisions over the rounds</source>
        <translation>Kosten der Entscheidungen des Spielers über die Runden</translation>
    </message>
    <message>
        <source>&amp;Bankroll</source>
        <translation>&amp;Kapital</translation>
    </message>
    <message>
        <source>C&amp;ost of decisions</source>
        <translation>K&amp;osten der Entscheidungen</translation>
    </message>
    <message>
        <source>nothing lost</source>
        <translation>nichts verloren</translation>
    </message>
    <message>
        <source>Cost of the player&apos;s decisions this session</source>
        <translation>Kosten der Entscheidungen des Spielers in dieser Sitzung</translation>
    </message>
    <message>
        <source>Cost of the player&apos;s decisions, all time</source>
        <translation>Kosten der Entscheidungen des Spielers, gesamte Zeit</translation>
    </message>
</context>
<context>
    <name>jkv::poker</name>
    <message>
        <source>Your hold was the best: it returned %1 per dollar.</source>
        <translation>Ihr Halten war das beste: es brachte %1 pro Dollar zurück.</translation>
    </message>
    <message>
        <source>Your hold returned %1 less per dollar than the best hold, which returned %2.</source>
        <translation>Ihr Halten brachte %1 pro Dollar weniger als das beste, das %2 zurückbrachte.</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>Draw five new cards.</source>
        <translation>Fünf neue Karten ziehen.</translation>
    </message>
    <message>
        <source>Hold %1.</source>
        <translation>%1 halten.</translation>
    </message>
    <message>
        <source>Drawing five new cards returns %1 less per dollar.</source>
        <translation>Fünf neue Karten zu ziehen bringt %1 pro Dollar weniger.</translation>
    </message>
    <message>
        <source>Your hold, %1, returns %2 less per dollar.</source>
        <translation>Ihr Halten, %1, bringt %2 pro Dollar weniger.</translation>
    </message>
    <message>
        <source>The next best play, drawing five new cards, returns %1 less per dollar.</source>
        <translation>Der nächstbeste Zug, fünf neue Karten zu ziehen, bringt %1 pro Dollar weniger.</translation>
    </message>
    <message>
        <source>The next best hold, %1, returns %2 less per dollar.</source>
        <translation>Das nächstbeste Halten, %1, bringt %2 pro Dollar weniger.</translation>
    </message>
    <message>
        <source>Draw five</source>
        <translation>Fünf ziehen</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Holding %1 costs %2 per dollar more than holding %3. Draw anyway?</source>
        <translation>%1 zu halten kostet %2 pro Dollar mehr, als %3 zu halten. Trotzdem ziehen?</translation>
    </message>
</context>
<context>
    <name>jkv::poker::HoldHint</name>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Best &amp;Hold</source>
        <translation>Bestes &amp;Halten</translation>
    </message>
    <message>
        <source>Show Best Hold &amp;Always</source>
        <translation>Bestes Halten &amp;immer zeigen</translation>
    </message>
    <message>
        <source>Card %1: best hold</source>
        <translation>Karte %1: bestes Halten</translation>
    </message>
</context>
<context>
    <name>jkv::poker::MachineHand</name>
    <message>
        <source>Card place %1</source>
        <translation>Kartenplatz %1</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Shoe, %1</source>
        <translation>Kartenschlitten, %1</translation>
    </message>
    <message>
        <source>Shoe</source>
        <translation>Kartenschlitten</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>%1, to be drawn</source>
        <translation>%1, wird getauscht</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
</context>
<context>
    <name>jkv::poker::PayoffFrame</name>
    <message>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four Of A Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three Of A Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Jacks Or Better</source>
        <translation>Buben oder besser</translation>
    </message>
    <message>
        <source>Payoffs of Winning Hands</source>
        <translation>Auszahlungen der Gewinnhände</translation>
    </message>
    <message>
        <source>%1 pays %2 a dollar</source>
        <translation>%1 zahlt %2 je Dollar</translation>
    </message>
    <message>
        <source>Best play returns %1 % of the wagers</source>
        <translation>Bestes Spiel bringt %1 % der Einsätze zurück</translation>
    </message>
    <message>
        <source>winning hand</source>
        <translation>Gewinnhand</translation>
    </message>
</context>
<context>
    <name>jkv::poker::PokerWindow</name>
    <message>
        <source>Bet = </source>
        <translation>Einsatz = </translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Draw poker felt</source>
        <translation>Draw-Poker-Tisch</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Ziehen</translation>
    </message>
    <message>
        <source>Dra&amp;w</source>
        <translation>&amp;Ziehen</translation>
    </message>
    <message>
        <source>&amp;Payoffs</source>
        <translation>&amp;Auszahlungen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Mark card %1</source>
        <translation>Karte %1 markieren</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ziehen</translation>
    </message>
</context>
<context>
    <name>jkv::roulette::HistoryBoard</name>
    <message>
        <source>Last numbers: none yet</source>
        <translation>Letzte Zahlen: noch keine</translation>
    </message>
    <message>
        <source>Last numbers: %1</source>
        <translation>Letzte Zahlen: %1</translation>
    </message>
</context>
<context>
    <name>jkv::roulette::PayoffPanel</name>
    <message>
        <source>Straight Bet</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Column Bet</source>
        <translation>Kolonne</translation>
    </message>
    <message>
        <source>Street Bet</source>
        <translation>Transversale</translation>
    </message>
    <message>
        <source>Dozens Bet</source>
        <translation>Dutzend</translation>
    </message>
    <message>
        <source>Five - Number</source>
        <translation>Fünferwette</translation>
    </message>
    <message>
        <source>Split  Bet</source>
        <translation>Cheval</translation>
    </message>
    <message>
        <source>High - Low</source>
        <translation>Passe - Manque</translation>
    </message>
    <message>
        <source>Odd - Even</source>
        <translation>Impair - Pair</translation>
    </message>
    <message>
        <source>Red_Black</source>
        <translation>Rouge - Noir</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Six - Number</source>
        <translation>Sixain</translation>
    </message>
    <message>
        <source>Payoffs of Winning Bets</source>
        <translation>Auszahlungen der Gewinnwetten</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Wette</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Zahlt</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>Rückfluss</translation>
    </message>
    <message>
        <source>What each bet returns on average, stake included, over the 38 pockets</source>
        <translation>Was jede Wette im Mittel über die 38 Fächer zurückbringt, Einsatz eingeschlossen</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 zahlt %2</translation>
    </message>
    <message>
        <source>%1 returns %2</source>
        <translation>%1 bringt %2</translation>
    </message>
</context>
<context>
    <name>jkv::roulette::RouletteWindow</name>
    <message numerus="yes">
        <source>%1 dollars</source>
        <translation>
            <numerusform>%1 Dollar</numerusform>
            <numerusform>%1 Dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>Roulette layout: the arrow keys move over the bets, Enter places the chip</source>
        <translation>Roulettetableau: die Pfeiltasten wandern über die Wetten, Eingabe setzt den Jeton</translation>
    </message>
    <message>
        <source>Spin the wheel</source>
        <translation>Den Kessel drehen</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Spin Wheel</source>
        <translation>Kessel &amp;drehen</translation>
    </message>
    <message>
        <source>Payoffs</source>
        <translation>Auszahlungen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>splits %1</source>
        <translation>Chevaux %1</translation>
    </message>
    <message>
        <source>corners %1</source>
        <translation>Carrés %1</translation>
    </message>
    <message>
        <source>six-lines %1</source>
        <translation>Sixains %1</translation>
    </message>
    <message>
        <source>%1, no bet</source>
        <translation>%1, kein Einsatz</translation>
    </message>
    <message>
        <source>%1, %2 on it</source>
        <translation>%1, %2 darauf</translation>
    </message>
    <message>
        <source>Winning number %1, green</source>
        <translation>Gewinnzahl %1, grün</translation>
    </message>
    <message>
        <source>Winning number %1, red</source>
        <translation>Gewinnzahl %1, rot</translation>
    </message>
    <message>
        <source>Winning number %1, black</source>
        <translation>Gewinnzahl %1, schwarz</translation>
    </message>
</context>
<context>
    <name>jkv::roulette::SpotLabel</name>
    <message>
        <source>%1, no bet</source>
        <translation>%1, kein Einsatz</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>jkv::slot_machine::SlotMachineWindow</name>
    <message>
        <source>Payoff table</source>
        <translation>Auszahlungstabelle</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Coin tray</source>
        <translation>Münzschale</translation>
    </message>
    <message>
        <source> Control Panel</source>
        <translation> Bedienfeld</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Pull</source>
        <translation>&amp;Ziehen</translation>
    </message>
    <message>
        <source>Coin slot wager</source>
        <translation>Einsatz im Münzschlitz</translation>
    </message>
    <message>
        <source>Slot Machine Payoffs</source>
        <translation>Auszahlungen des Spielautomaten</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Slot machine payoffs</source>
        <translation>Auszahlungen des Spielautomaten</translation>
    </message>
    <message>
        <source>The machine returns %1 % of the wagers (stake included),
and %2 % of the pulls win</source>
        <translation>Der Automat zahlt %1 % der Einsätze aus (samt Einsatz),
%2 % der Spiele gewinnen</translation>
    </message>
    <message>
        <source>Left reel, %1</source>
        <translation>Linke Walze, %1</translation>
    </message>
    <message>
        <source>Middle reel, %1</source>
        <translation>Mittlere Walze, %1</translation>
    </message>
    <message>
        <source>Right reel, %1</source>
        <translation>Rechte Walze, %1</translation>
    </message>
    <message>
        <source> the SLOT or</source>
        <extracomment>Put into the wager prompt&apos;s second sentence: &quot;... into the SLOT or &apos;DOUBLE CLICKING&apos; ...&quot;.</extracomment>
        <translation> den SCHLITZ &apos;ZIEHEN&apos; oder</translation>
    </message>
    <message>
        <source>No win.</source>
        <translation>Kein Gewinn.</translation>
    </message>
</context>
</TS>
